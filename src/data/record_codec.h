#pragma once

// Strict keyed JSON decoding and encoding of the records of records.h and of the plain
// string. A required key that is missing, a value of the wrong JSON type or a fractional
// number in an integer field fails the whole body; optional keys may be absent or null;
// unknown keys are ignored. Nothing throws out of these functions.

#include "data/records.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>

// The decoded value, or a description of what failed and where (e.g. key "current" not found at [3]).
template <typename T>
struct DecodeResult {
    std::optional<T> value;
    QString error;

    bool ok() const { return value.has_value(); }
};

// Implemented for every record type of records.h and for QString.
template <typename T>
DecodeResult<QList<T>> decodeArray(const QByteArray &body);
template <typename T>
DecodeResult<T> decodeObject(const QByteArray &body);
template <typename T>
QJsonValue encodeRecord(const T &record); // the decoding keys; absent optional fields omitted
template <typename T>
QString recordTypeName(); // "AchievementCompletition", "String", ...

// A record's id as text, which is how a fetcher tells held records from wanted ids.
inline QString recordIdText(const QString &record)
{
    return record;
}

template <typename T>
    requires std::integral<decltype(T::id)>
QString recordIdText(const T &record)
{
    return QString::number(record.id);
}

template <typename T>
    requires std::same_as<decltype(T::id), QString>
QString recordIdText(const T &record)
{
    return record.id;
}

QString recordIdText(const TimelineEvent &record);
