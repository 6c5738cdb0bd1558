#include "ui/platform/QtSettingsStore.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "ui/platform/QtText.h"

namespace {

// "Software\Brenlow\Tarnik" -> ("Brenlow", "Tarnik").
std::pair<QString, QString> SplitKey(std::string_view Key)
{
    QStringList parts = ToQt(Key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() &&
        parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.isEmpty()) return {QStringLiteral("Lumora"), QString()};
    const QString organisation = parts.takeFirst();
    return {organisation, parts.join(QLatin1Char('/'))};
}

// Whether Qt may read and write File: nothing there yet, or a regular file (through links)
// within the cap. A look that needs no opening, so a FIFO never blocks.
bool Acceptable(const QString& File)
{
    const QByteArray path = QFile::encodeName(File);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(st.st_mode) && st.st_size >= 0 &&
           static_cast<std::uint64_t>(st.st_size) <= kSettingsFileMaxBytes;
}

} // namespace

QtSettingsStore::QtSettingsStore(QString ConfigDir) : dir_(std::move(ConfigDir)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::FileOfKey(std::string_view Key) const
{
    const auto [organisation, application] = SplitKey(Key);
    const QString name = application.isEmpty() ? organisation + QStringLiteral(".ini")
                                               : organisation + QLatin1Char('/') + application +
                                                     QStringLiteral(".ini");
    // The user's configuration folder, where QSettings keeps its user-scope INI files.
    const QString dir =
        dir_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                       : dir_;
    return QDir(dir).filePath(name);
}

QSettings* QtSettingsStore::Open(std::string_view Key) const
{
    const QString file = FileOfKey(Key);
    auto it = files_.find(file);
    if (it == files_.end()) {
        // The file alone, as the one that a key names: read here once.
        std::unique_ptr<QSettings> s;
        if (Acceptable(file)) s = std::make_unique<QSettings>(file, QSettings::IniFormat);
        it = files_.emplace(file, std::move(s)).first;
    }
    return it->second.get();
}

SettingsRead QtSettingsStore::Read(std::string_view Key, std::string_view Section,
                                   std::string_view Name, std::string& Value) const
{
    QSettings* s = Open(Key);
    if (!s || s->status() != QSettings::NoError) return SettingsRead::Failed;
    s->beginGroup(ToQt(Section));
    const QString name = ToQt(Name);
    const QVariant v = s->contains(name) ? s->value(name) : QVariant();
    s->endGroup();
    if (!v.isValid()) return SettingsRead::Missing;
    // An unquoted "12,5" in a hand-edited file reads as a list of two texts.
    const QString text = v.typeId() == QMetaType::QStringList
                             ? v.toStringList().join(QLatin1Char(','))
                             : v.toString();
    std::string value = text.toStdString();
    if (value.size() > kMaxSettingText) return SettingsRead::Missing; // no setting is that long
    Value = std::move(value);
    return SettingsRead::Found;
}

bool QtSettingsStore::Write(std::string_view Key, std::string_view Section, std::string_view Name,
                            std::string_view Value)
{
    QSettings* s = Open(Key);
    if (!s || s->status() != QSettings::NoError || !s->isWritable()) return false;
    // What took the file's place since it was read is not written over either.
    if (!Acceptable(s->fileName())) return false;
    s->beginGroup(ToQt(Section));
    s->setValue(ToQt(Name), ToQt(Value));
    s->endGroup();
    s->sync();
    return s->status() == QSettings::NoError;
}
