#include "foundryidentity.h"

#include <QCryptographicHash>
#include <QJsonValue>
#include <string>

namespace output {

namespace {

constexpr int kIdLength = 16;
constexpr std::string_view kIdCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

} // namespace

FoundryIds::FoundryIds(const QString &name, std::uint32_t streetNumber)
    : m_seed(name.toUtf8() + '\n' + QByteArray::number(streetNumber) + '\n')
{
}

QString FoundryIds::of(std::string_view role) const
{
    const QByteArray digest = QCryptographicHash::hash(
        m_seed + QByteArray(role.data(), static_cast<qsizetype>(role.size())),
        QCryptographicHash::Sha256);
    QString id;
    // 16 of the digest's 32 bytes, each folded onto the 62 characters: an id as unlikely to
    // repeat as a random one.
    for (int i = 0; i < kIdLength; ++i)
        id.append(QLatin1Char(
            kIdCharacters[static_cast<unsigned char>(digest[i]) % kIdCharacters.size()]));
    return id;
}

QString FoundryIds::page(int number) const
{
    return of("page " + std::to_string(number));
}

QJsonObject FoundryStats()
{
    return {{QStringLiteral("coreVersion"), QLatin1String(kFoundryCoreVersion)},
            {QStringLiteral("systemId"), QJsonValue::Null},
            {QStringLiteral("systemVersion"), QJsonValue::Null},
            {QStringLiteral("createdTime"), QJsonValue::Null},
            {QStringLiteral("modifiedTime"), QJsonValue::Null},
            {QStringLiteral("lastModifiedBy"), QJsonValue::Null},
            {QStringLiteral("compendiumSource"), QJsonValue::Null},
            {QStringLiteral("duplicateSource"), QJsonValue::Null},
            {QStringLiteral("exportSource"), QJsonValue::Null}};
}

} // namespace output
