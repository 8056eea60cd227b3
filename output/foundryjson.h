#pragma once

#include <QJsonObject>
#include <QString>
#include <string>
#include <string_view>

namespace output {

// UTF-8 text as a JSON string value.
QString JsonText(std::string_view text);

// The object as an indented JSON document in UTF-8, its keys in Qt's sorted order, so the same
// object always gives the same bytes.
std::string JsonBytes(const QJsonObject &object);

} // namespace output
