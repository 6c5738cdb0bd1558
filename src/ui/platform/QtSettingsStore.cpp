#include "ui/platform/QtSettingsStore.h"

#include <utility>

#include <QDir>
#include <QSettings>
#include <QStringList>

namespace {

QString ToQt(std::string_view S)
{
    return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size()));
}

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

} // namespace

QtSettingsStore::QtSettingsStore(QString ConfigDir) : dir_(std::move(ConfigDir)) {}

QString QtSettingsStore::FileOfKey(std::string_view Key) const
{
    if (dir_.isEmpty()) return Open(Key)->fileName();
    const auto [organisation, application] = SplitKey(Key);
    const QString name = application.isEmpty() ? organisation + QStringLiteral(".ini")
                                               : organisation + QLatin1Char('/') + application +
                                                     QStringLiteral(".ini");
    return QDir(dir_).filePath(name);
}

std::unique_ptr<QSettings> QtSettingsStore::Open(std::string_view Key) const
{
    if (!dir_.isEmpty()) return std::make_unique<QSettings>(FileOfKey(Key), QSettings::IniFormat);
    const auto [organisation, application] = SplitKey(Key);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organisation,
                                       application);
}

SettingsRead QtSettingsStore::Read(std::string_view Key, std::string_view Section,
                                   std::string_view Name, std::string& Value) const
{
    const std::unique_ptr<QSettings> s = Open(Key);
    if (s->status() != QSettings::NoError) return SettingsRead::Failed;
    s->beginGroup(ToQt(Section));
    const QString name = ToQt(Name);
    if (!s->contains(name)) return SettingsRead::Missing;
    const QVariant v = s->value(name);
    // An unquoted "12,5" in a hand-edited file reads as a list of two texts.
    const QString text = v.typeId() == QMetaType::QStringList
                             ? v.toStringList().join(QLatin1Char(','))
                             : v.toString();
    Value = text.toStdString();
    return SettingsRead::Found;
}

bool QtSettingsStore::Write(std::string_view Key, std::string_view Section, std::string_view Name,
                            std::string_view Value)
{
    const std::unique_ptr<QSettings> s = Open(Key);
    if (s->status() != QSettings::NoError || !s->isWritable()) return false;
    s->beginGroup(ToQt(Section));
    s->setValue(ToQt(Name), ToQt(Value));
    s->endGroup();
    s->sync();
    return s->status() == QSettings::NoError;
}
