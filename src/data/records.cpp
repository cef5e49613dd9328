#include "data/records.h"

CompletionMap completionsById(const QList<AchievementCompletition> &completions)
{
    CompletionMap map;
    map.reserve(completions.size());
    // Records arrive in answer order, so a later record of the same id is the fresher one.
    for (const AchievementCompletition &completion : completions)
        map.insert(completion.id, completion);
    return map;
}

QColor Event::backgroundColor() const
{
    if (!bg || bg->size() < 3)
        return QColor(Qt::transparent);
    const IdList &components = *bg;
    return QColor::fromRgbF(float(components[0] / 255.0), float(components[1] / 255.0),
                            float(components[2] / 255.0));
}

IdList Event::pendingAchievements(const CompletionMap &completions) const
{
    IdList pending;
    if (!rewards || !rewards->achievements)
        return pending;
    for (qint64 achievement : *rewards->achievements) {
        const auto completion = completions.constFind(achievement);
        if (completion == completions.cend() || !completion->done)
            pending.append(achievement);
    }
    return pending;
}
