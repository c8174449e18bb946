#include "platform/SettingsStore.h"

#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace platform {
namespace {

namespace file = settings_file;

// One application's store: what the file held at the last read or write, and the changes
// since, which reach the file only at a flush. Every way out of the programs flushes; a store
// is not flushed when it is destroyed, since at exit the INI reader's own state may be gone.
struct Store {
    QString path;
    file::Values values;
    std::map<QString, std::optional<QString>> unsaved;
    QString damagedCopy;
    QByteArray damagedBytes;

    StoreProblem flush();
    bool keepDamaged(const file::Contents& contents);
};

// Copies a file that did not read whole aside, byte for byte; false when no copy could be made.
bool Store::keepDamaged(const file::Contents& contents) {
    const QString copy = file::keepAside(path);
    if (copy.isEmpty())
        return false;
    damagedCopy = copy;
    damagedBytes = contents.bytes;
    return true;
}

StoreProblem Store::flush() {
    if (unsaved.empty())
        return StoreProblem::None;
    // Read again: another process may have written since, and a file that does not read whole
    // is never replaced before a copy of it is kept.
    file::Contents base = file::read(path);
    if (base.problem != StoreProblem::None)
        return base.problem;
    if (!base.whole && base.bytes != damagedBytes && !keepDamaged(base)) {
        const StoreProblem problem = file::check(path);
        return problem == StoreProblem::None ? StoreProblem::WriteFailed : problem;
    }
    QStringList changedKeys;
    for (const auto& [key, value] : unsaved) {
        changedKeys << key;
        if (value)
            base.values[key] = *value;
        else
            base.values.erase(key);
    }
    // Nothing to keep and no file to empty: no file is made.
    const bool nothingToWrite = base.values.empty() && !QFile::exists(path);
    if (!nothingToWrite) {
        if (const StoreProblem problem = file::write(path, base.values, changedKeys);
            problem != StoreProblem::None)
            return problem;
    }
    values = std::move(base.values);
    unsaved.clear();
    return StoreProblem::None;
}

QString& overrideDirectory() {
    static QString directory;
    return directory;
}

std::map<QString, std::unique_ptr<Store>>& openStores() {
    static std::map<QString, std::unique_ptr<Store>> stores;
    return stores;
}

QString configDirectory() {
    if (!overrideDirectory().isEmpty())
        return overrideDirectory();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

Store& store(const QString& application) {
    auto& stores = openStores();
    auto found = stores.find(application);
    if (found != stores.end())
        return *found->second;
    auto opened = std::make_unique<Store>();
    opened->path = settingsFilePath(application);
    file::Contents contents = file::read(opened->path);
    opened->values = std::move(contents.values);
    if (!contents.whole)
        opened->keepDamaged(contents);
    return *stores.emplace(application, std::move(opened)).first->second;
}

QString keyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

QString settingsFilePath(const QString& application) {
    return QDir(configDirectory()).filePath(application + QLatin1Char('/') + application + ".ini");
}

QString settingsBackupPath(const QString& application) {
    return settingsFilePath(application) + QStringLiteral(".backup");
}

QString getSetting(const QString& application, const QString& section, const QString& key) {
    const Store& opened = store(application);
    const QString path = keyPath(section, key);
    if (const auto change = opened.unsaved.find(path); change != opened.unsaved.end())
        return change->second.value_or(QString());
    const auto found = opened.values.find(path);
    return found == opened.values.end() ? QString() : found->second.toString();
}

void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    store(application).unsaved[keyPath(section, key)] = value;
}

void deleteSetting(const QString& application, const QString& section, const QString& key) {
    Store& opened = store(application);
    const QString path = keyPath(section, key);
    if (opened.values.count(path) != 0 || opened.unsaved.count(path) != 0)
        opened.unsaved[path] = std::nullopt;
}

void forgetUnsavedSetting(const QString& application, const QString& section, const QString& key) {
    store(application).unsaved.erase(keyPath(section, key));
}

StoreProblem saveSettingsNow(const QString& application) {
    return store(application).flush();
}

bool flushSettings() {
    bool written = true;
    for (auto& [application, opened] : openStores())
        written = opened->flush() == StoreProblem::None && written;
    return written;
}

StoreProblem checkSettingsFile(const QString& application) {
    return file::check(settingsFilePath(application));
}

QString damagedSettingsCopy(const QString& application) {
    return store(application).damagedCopy;
}

bool backUpSettings(const QString& application) {
    const QString path = settingsFilePath(application);
    if (!QFile::exists(path))
        return true;
    const file::Contents contents = file::read(path);
    if (contents.problem != StoreProblem::None || !contents.whole)
        return false;
    std::error_code failed;
    std::filesystem::copy_file(QFile::encodeName(path).toStdString(),
                               QFile::encodeName(settingsBackupPath(application)).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, failed);
    return !failed;
}

void setSettingsDirectory(const QString& directory) {
    flushSettings();
    openStores().clear();
    overrideDirectory() = directory;
}

void limitSettingsSpace(qint64 bytes) {
    file::limitSpace(bytes);
}

} // namespace platform
