// Answers of the game's web API, as any server could send them: decoded strictly as each
// record type, and what decodes is encoded and decoded again to the same records.
#include "data/record_codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

template <typename T>
QByteArray encodeAll(const QList<T> &records)
{
    QJsonArray array;
    for (const T &record : records)
        array.append(encodeRecord(record));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

template <typename T>
void roundTrip(const QByteArray &body)
{
    const DecodeResult<QList<T>> decoded = decodeArray<T>(body);
    if (!decoded.ok())
        return;
    const QByteArray encoded = encodeAll(*decoded.value);
    const DecodeResult<QList<T>> again = decodeArray<T>(encoded);
    if (!again.ok() || encodeAll(*again.value) != encoded)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    roundTrip<AchievementCompletition>(body);
    roundTrip<Achievement>(body);
    roundTrip<AchievementCategory>(body);
    roundTrip<Raid>(body);
    roundTrip<QString>(body);
    const DecodeResult<Account> account = decodeObject<Account>(body);
    if (account.ok()) {
        const QByteArray encoded = QJsonDocument(encodeRecord(*account.value).toObject()).toJson(QJsonDocument::Compact);
        if (!decodeObject<Account>(encoded).ok())
            std::abort();
    }
    return 0;
}
