#pragma once

#include <QString>

// The per-user settings store: text values by application, section and key.
// On Linux one INI file per application under the XDG config directory, one group per section.
namespace platform {

QString GetSetting(const QString& application, const QString& section, const QString& key);
void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);
void DeleteSetting(const QString& application, const QString& section, const QString& key);

// Writes pending changes to disk, so that another process reads them.
void FlushSettings();

// Points the store at another directory (tests use a temporary one); empty restores the default.
void SetSettingsDirectory(const QString& directory);
QString SettingsFilePath(const QString& application);

} // namespace platform
