#include "batch/BatchProgress.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <queue>

namespace {

// The first seconds (starting the tools, the first blocks) say little of the pace.
constexpr double KSettleSeconds = 3.0;
// A running source's own pace is that of its last seconds.
constexpr double KPaceWindowSeconds = 10.0;

// Halves to even, as the processor rounds by default. Figures a millionth of
// a percent apart count as one, so that a half computed through fractions
// is still a half.
int RoundPercent(double percent)
{
    return static_cast<int>(std::nearbyint(std::round(percent * 1e6) / 1e6));
}

}  // namespace

TBatchProgress::TBatchProgress(std::vector<TSource> sources, int jobs) : FJobs(std::max(jobs, 1))
{
    std::map<QString, int> kinds;
    std::map<QString, int> routes;
    FItems.reserve(sources.size());
    for (const TSource& source : sources) {
        const int kind = kinds.emplace(source.Kind.toLower(), static_cast<int>(kinds.size())).first->second;
        const int route = routes.emplace(source.Route, static_cast<int>(routes.size())).first->second;
        TItem& item = FItems.emplace_back();
        item.Bytes = std::max<std::int64_t>(source.Bytes, 0);
        item.Kind = kind;
        item.Route = route;
    }
    FKinds.resize(kinds.size());
    FRoutes = routes.size();
}

void TBatchProgress::KnowSeconds(TItem& item, double seconds)
{
    if (seconds <= 0 || seconds == item.Seconds)
        return;
    TKindRate& kind = FKinds[static_cast<std::size_t>(item.Kind)];
    const auto bytes = static_cast<double>(item.Bytes);
    if (item.Seconds > 0) {
        kind.Seconds -= item.Seconds;
        FAllKinds.Seconds -= item.Seconds;
        kind.Bytes -= bytes;
        FAllKinds.Bytes -= bytes;
    }
    item.Seconds = seconds;
    kind.Seconds += seconds;
    FAllKinds.Seconds += seconds;
    kind.Bytes += bytes;
    FAllKinds.Bytes += bytes;
}

void TBatchProgress::SetPlayTime(std::size_t source, double seconds, double unitsPerSecond)
{
    TItem& item = FItems.at(source);
    if (unitsPerSecond > 0)
        item.UnitsPerSecond = unitsPerSecond;
    KnowSeconds(item, seconds);
}

void TBatchProgress::Started(std::size_t source, double now)
{
    TItem& item = FItems.at(source);
    if (item.State != TState::Waiting)
        return;
    if (FFirstStart < 0)
        FFirstStart = now;
    item.State = TState::Running;
    item.StartedAt = now;
}

void TBatchProgress::Reported(std::size_t source, std::int64_t Position, std::int64_t Size, double now)
{
    TItem& item = FItems.at(source);
    if (item.State != TState::Running)
        return;
    if (Size <= 0) {
        item.Fraction = 0;  // a busy bar: nothing can be said of it yet
        return;
    }
    item.Fraction = std::clamp(static_cast<double>(Position) / static_cast<double>(Size), 0.0, 1.0);
    // The reports of the window, and the last one before it.
    item.Recent.emplace_back(now, item.Fraction);
    while (item.Recent.size() > 2 && item.Recent[1].first <= now - KPaceWindowSeconds)
        item.Recent.pop_front();
    // The converter's own length is the true play time of the source.
    if (item.UnitsPerSecond > 0)
        KnowSeconds(item, static_cast<double>(Size) / item.UnitsPerSecond);
}

void TBatchProgress::Finished(std::size_t source, double now)
{
    TItem& item = FItems.at(source);
    if (item.State == TState::Ended)
        return;
    if (item.State == TState::Waiting)
        item.StartedAt = now;
    item.State = TState::Ended;
    item.EndedAt = now;
    item.Recent.clear();
    item.Fraction = 1;
    ++FEnded;
}

double TBatchProgress::Weight(std::size_t source) const
{
    const TItem& item = FItems.at(source);
    if (FAllKinds.Seconds <= 0)
        return static_cast<double>(item.Bytes);  // no play time known yet: sizes weigh
    if (item.Seconds > 0)
        return item.Seconds;
    const TKindRate& kind = FKinds[static_cast<std::size_t>(item.Kind)];
    const TKindRate& rate = kind.Seconds > 0 && kind.Bytes > 0 ? kind : FAllKinds;
    return rate.Bytes > 0 ? static_cast<double>(item.Bytes) * rate.Seconds / rate.Bytes : 0.0;
}

double TBatchProgress::DoneWeight() const
{
    double done = 0;
    for (std::size_t i = 0; i < FItems.size(); ++i)
        done += Weight(i) * FItems[i].Fraction;
    return done;
}

double TBatchProgress::TotalWeight() const
{
    double total = 0;
    for (std::size_t i = 0; i < FItems.size(); ++i)
        total += Weight(i);
    return total;
}

double TBatchProgress::DoneShare() const
{
    const double total = TotalWeight();
    return total > 0 ? std::min(DoneWeight() / total, 1.0) : 0.0;
}

int TBatchProgress::ShownPercent()
{
    int percent = RoundPercent(100.0 * DoneShare());
    if (FEnded == FItems.size())
        percent = 100;
    else
        percent = std::min(percent, 99);
    FShown = std::max(FShown, percent);
    return FShown;
}

// The weight done on each route and on all, against the seconds their
// conversions have taken so far.
std::vector<TBatchProgress::TPace> TBatchProgress::Paces(double now, TPace& all) const
{
    std::vector<TPace> paces(FRoutes);
    all = {};
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const TItem& item = FItems[i];
        if (item.State == TState::Waiting)
            continue;
        const double done = Weight(i) * item.Fraction;
        const double seconds = (item.State == TState::Running ? now : item.EndedAt) - item.StartedAt;
        TPace& pace = paces[static_cast<std::size_t>(item.Route)];
        pace.Done += done;
        pace.Seconds += seconds;
        all.Done += done;
        all.Seconds += seconds;
    }
    return paces;
}

// How long the rest of a source will take: a running one that has shown
// its pace at the pace of its last seconds, else at the pace of its route,
// else of all.
double TBatchProgress::SecondsOfRest(std::size_t source, double now, const std::vector<TPace>& paces,
                                     const TPace& all) const
{
    const TItem& item = FItems[source];
    if (item.State == TState::Running && item.Fraction > 0 && now - item.StartedAt >= KSettleSeconds) {
        // From the start while it has run for less than the window.
        const bool windowFull = !item.Recent.empty() && item.Recent.front().first <= now - KPaceWindowSeconds;
        const double since = windowFull ? item.Recent.front().first : item.StartedAt;
        const double from = windowFull ? item.Recent.front().second : 0.0;
        if (item.Fraction > from)
            return (now - since) * (1 - item.Fraction) / (item.Fraction - from);
    }
    const TPace& route = paces[static_cast<std::size_t>(item.Route)];
    const double pace = route.Done > 0 && route.Seconds >= KSettleSeconds ? route.PerSecond() : all.PerSecond();
    return pace > 0 ? Weight(source) * (1 - item.Fraction) / pace : 0.0;
}

// When the last conversion ends if the running sources go on and the waiting
// ones are taken in order by whichever conversion is free first.
double TBatchProgress::Makespan(double now) const
{
    TPace all;
    const std::vector<TPace> paces = Paces(now, all);
    std::priority_queue<double, std::vector<double>, std::greater<double>> freeAt;
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].State == TState::Running)
            freeAt.push(SecondsOfRest(i, now, paces, all));
    while (static_cast<int>(freeAt.size()) < FJobs)
        freeAt.push(0);
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].State != TState::Waiting)
            continue;
        const double start = freeAt.top();
        freeAt.pop();
        freeAt.push(start + SecondsOfRest(i, now, paces, all));
    }
    double end = 0;
    while (!freeAt.empty()) {
        end = std::max(end, freeAt.top());
        freeAt.pop();
    }
    return end;
}

double TBatchProgress::SecondsLeft(double now) const
{
    if (FFirstStart < 0 || now - FFirstStart < KSettleSeconds || DoneWeight() <= 0)
        return -1;
    return Makespan(now);
}
