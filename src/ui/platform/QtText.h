#pragma once
// The one place where the engine's UTF-8 text and Qt's text meet.

#include <string>
#include <string_view>

#include <QString>

inline QString ToQt(std::string_view Utf8)
{
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}
inline std::string FromQt(const QString& Text) { return Text.toUtf8().toStdString(); }
