#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The system-wide settings store: an INI-form file whose sections are
// "ROOT\sub\key" paths and whose items are value names ("@" is the default value).
// Names are matched without regard to case. Every write replaces the file atomically.
class RegistryStore {
public:
    // $XDG_CONFIG_HOME/Quillo/registry.ini
    static QString defaultPath();

    explicit RegistryStore(QString file = defaultPath());

    std::optional<QString> read(const QString &root, const QString &subkey,
                                const QString &name) const;
    bool write(const QString &root, const QString &subkey, const QString &name,
               const QString &value);
    bool keyExists(const QString &root, const QString &subkey) const;
    bool createKey(const QString &root, const QString &subkey);
    // Direct children of the key.
    QStringList subkeys(const QString &root, const QString &subkey) const;
    QStringList valueNames(const QString &root, const QString &subkey) const;

    const QString &file() const { return m_file; }

private:
    struct Section {
        QString name;
        QList<std::pair<QString, QString>> values;
    };
    QList<Section> load() const;
    bool save(const QList<Section> &sections) const;
    static QString sectionName(const QString &root, const QString &subkey);
    static int findSection(const QList<Section> &sections, const QString &name);

    QString m_file;
};

} // namespace platform
