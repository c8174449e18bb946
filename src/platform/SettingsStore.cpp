#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <map>
#include <memory>

namespace platform {
namespace {

QString& overrideDirectory() {
    static QString directory;
    return directory;
}

std::map<QString, std::unique_ptr<QSettings>>& openStores() {
    static std::map<QString, std::unique_ptr<QSettings>> stores;
    return stores;
}

QString configDirectory() {
    if (!overrideDirectory().isEmpty())
        return overrideDirectory();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QSettings& store(const QString& application) {
    auto& stores = openStores();
    auto found = stores.find(application);
    if (found != stores.end())
        return *found->second;
    auto settings =
        std::make_unique<QSettings>(SettingsFilePath(application), QSettings::IniFormat);
    settings->setAtomicSyncRequired(true);
    return *stores.emplace(application, std::move(settings)).first->second;
}

QString keyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

QString SettingsFilePath(const QString& application) {
    return QDir(configDirectory()).filePath(application + QLatin1Char('/') + application + ".ini");
}

QString GetSetting(const QString& application, const QString& section, const QString& key) {
    return store(application).value(keyPath(section, key)).toString();
}

void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    store(application).setValue(keyPath(section, key), value);
}

void DeleteSetting(const QString& application, const QString& section, const QString& key) {
    store(application).remove(keyPath(section, key));
}

void FlushSettings() {
    for (auto& [application, settings] : openStores())
        settings->sync();
}

void SetSettingsDirectory(const QString& directory) {
    FlushSettings();
    openStores().clear();
    overrideDirectory() = directory;
}

} // namespace platform
