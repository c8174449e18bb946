#pragma once

#include <QString>
#include <QtGlobal>

// The per-user settings store: text values by application, section and key.
// On Linux one INI file per application under the XDG config directory, one group per section.
// Changes stay in memory until they are flushed; a flush writes a whole new file and replaces
// the old one, so a failed write leaves the file as it was.
namespace platform {

QString getSetting(const QString& application, const QString& section, const QString& key);
void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);
void deleteSetting(const QString& application, const QString& section, const QString& key);

// Drops a change not yet written, so the key reads again as the file holds it.
void forgetUnsavedSetting(const QString& application, const QString& section, const QString& key);

// Why a store file cannot be read or written.
enum class StoreProblem {
    None,
    Unreadable,     // the file exists but may not be read
    FileReadOnly,   // the file may not be written
    FolderReadOnly, // its folder may not be written (or created)
    NotAFile,       // a folder stands where the file should be
    NotAFolder,     // a file stands where its folder should be
    DiskFull,       // no room left on the file system
    WriteFailed,    // the write failed for another reason
};

// Writes the pending changes of one store and checks that the file really holds them.
StoreProblem saveSettingsNow(const QString& application);

// Writes pending changes of every store, so that another process reads them; false when one
// of them could not be written.
bool flushSettings();

// What stands in the way of reading and writing the store file now, found from the file, its
// folder and the free space; None when nothing is known to be wrong.
StoreProblem checkSettingsFile(const QString& application);

// Where the store file was kept aside when it did not read whole at opening; empty when it
// read whole. The game then goes on with what could be read.
QString damagedSettingsCopy(const QString& application);

// Copies the store file to settingsBackupPath when it reads whole; false when it could not.
bool backUpSettings(const QString& application);
QString settingsBackupPath(const QString& application);

// Points the store at another directory (tests use a temporary one); empty restores the default.
void setSettingsDirectory(const QString& directory);
QString settingsFilePath(const QString& application);

// Tests: pretend the store's file system has only this many bytes free; negative lifts it.
void limitSettingsSpace(qint64 bytes);

} // namespace platform
