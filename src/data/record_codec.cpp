#include "data/record_codec.h"

#include "data/record_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <type_traits>

namespace {

// Thrown while walking a body and caught at the top; it collects the path on its way up.
class DecodeFailure {
public:
    explicit DecodeFailure(QString problem) : m_problem(std::move(problem)) {}

    void enter(QLatin1StringView key) { m_path.prepend(QLatin1Char('.') + key); }
    void enter(qsizetype index) { m_path.prepend(QStringLiteral("[%1]").arg(index)); }

    QString description() const
    {
        QString path = m_path.join(QString());
        if (path.startsWith(QLatin1Char('.')))
            path.remove(0, 1);
        return m_problem + (path.isEmpty() ? QStringLiteral(" at the top level") : QStringLiteral(" at ") + path);
    }

private:
    QString m_problem;
    QStringList m_path;
};

// Describes what was found instead; never quotes text from the body.
QString found(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("the number ") + QString::number(json.toDouble());
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

DecodeFailure typeMismatch(const char *expected, const QJsonValue &json)
{
    return DecodeFailure(QStringLiteral("expected %1, found %2").arg(QLatin1StringView(expected), found(json)));
}

template <typename T>
struct IsList : std::false_type {};
template <typename Element>
struct IsList<QList<Element>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename Value>
struct IsOptional<std::optional<Value>> : std::true_type {};

template <typename T>
T decodeValue(const QJsonValue &json);

template <typename T, typename Segment>
T decodeInside(const QJsonValue &json, Segment segment)
{
    try {
        return decodeValue<T>(json);
    } catch (DecodeFailure &failure) {
        failure.enter(segment);
        throw;
    }
}

template <typename Record, typename Value>
void decodeKey(const QJsonObject &object, Record &record, const RecordKey<Record, Value> &key)
{
    const QJsonValue json = object.value(key.name);
    if constexpr (IsOptional<Value>::value) {
        if (!json.isUndefined() && !json.isNull())
            record.*key.member = decodeInside<typename Value::value_type>(json, key.name);
    } else {
        if (json.isUndefined())
            throw DecodeFailure(QStringLiteral("key \"%1\" not found").arg(key.name));
        record.*key.member = decodeInside<Value>(json, key.name);
    }
}

template <typename T>
T decodeValue(const QJsonValue &json)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.isBool())
            throw typeMismatch("a boolean", json);
        return json.toBool();
    } else if constexpr (std::is_same_v<T, qint64>) {
        // toInteger() falls back to its default for fractions and out-of-range numbers.
        const qint64 integer = json.toInteger(0);
        if (!json.isDouble() || integer != json.toInteger(-1))
            throw typeMismatch("an integer", json);
        return integer;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!json.isDouble())
            throw typeMismatch("a number", json);
        return json.toDouble();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!json.isString())
            throw typeMismatch("a string", json);
        return json.toString();
    } else if constexpr (IsList<T>::value) {
        if (!json.isArray())
            throw typeMismatch("an array", json);
        const QJsonArray array = json.toArray();
        T list;
        list.reserve(array.size());
        for (qsizetype index = 0; index < array.size(); ++index)
            list.append(decodeInside<typename T::value_type>(array.at(index), index));
        return list;
    } else {
        if (!json.isObject())
            throw typeMismatch("an object", json);
        const QJsonObject object = json.toObject();
        T record;
        std::apply([&](const auto &...keys) { (decodeKey(object, record, keys), ...); }, RecordKeys<T>::keys);
        return record;
    }
}

template <typename T>
QJsonValue encodeValue(const T &value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, qint64> || std::is_same_v<T, double>
                  || std::is_same_v<T, QString>) {
        return QJsonValue(value);
    } else if constexpr (IsList<T>::value) {
        QJsonArray array;
        for (const auto &element : value)
            array.append(encodeValue(element));
        return array;
    } else {
        QJsonObject object;
        const auto encodeKey = [&](const auto &key) {
            const auto &field = value.*key.member;
            if constexpr (IsOptional<std::remove_cvref_t<decltype(field)>>::value) {
                if (field)
                    object.insert(key.name, encodeValue(*field));
            } else {
                object.insert(key.name, encodeValue(field));
            }
        };
        std::apply([&](const auto &...keys) { (encodeKey(keys), ...); }, RecordKeys<T>::keys);
        return object;
    }
}

template <typename T>
DecodeResult<T> decodeBody(const QByteArray &body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("invalid JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString())};
    const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    try {
        return {decodeValue<T>(root), {}};
    } catch (const DecodeFailure &failure) {
        return {std::nullopt, failure.description()};
    }
}

template <typename T>
constexpr const char *typeName = nullptr; // specialised by RECORD_CODEC below

} // namespace

template <typename T>
DecodeResult<QList<T>> decodeArray(const QByteArray &body)
{
    return decodeBody<QList<T>>(body);
}

template <typename T>
DecodeResult<T> decodeObject(const QByteArray &body)
{
    return decodeBody<T>(body);
}

template <typename T>
QJsonValue encodeRecord(const T &record)
{
    return encodeValue(record);
}

template <typename T>
QString recordTypeName()
{
    return QString::fromLatin1(typeName<T>);
}

QString recordIdText(const TimelineEvent &record)
{
    return QString::number(record.id, 'g', 17);
}

#define RECORD_CODEC(Type, name)                                                                     \
    namespace {                                                                                      \
    template <>                                                                                      \
    constexpr const char *typeName<Type> = name;                                                     \
    }                                                                                                \
    template DecodeResult<QList<Type>> decodeArray<Type>(const QByteArray &);                        \
    template DecodeResult<Type> decodeObject<Type>(const QByteArray &);                              \
    template QJsonValue encodeRecord<Type>(const Type &);                                            \
    template QString recordTypeName<Type>();

RECORD_CODEC(AchievementCompletition, "AchievementCompletition")
RECORD_CODEC(Achievement, "Achievement")
RECORD_CODEC(AchievementCategory, "AchievementCategory")
RECORD_CODEC(Account, "Account")
RECORD_CODEC(Raid, "Raid")
RECORD_CODEC(RaidWing, "RaidWing")
RECORD_CODEC(RaidEvent, "RaidEvent")
RECORD_CODEC(BeastCategory, "BeastCategory")
RECORD_CODEC(BeastRace, "BeastRace")
RECORD_CODEC(EventsSection, "EventsSection")
RECORD_CODEC(Event, "Event")
RECORD_CODEC(TimelineEvent, "TimelineEvent")
RECORD_CODEC(QString, "String")
