#pragma once
// Helpers of the batch tests, widget-free: a folder of the test's own, a list
// of files to convert that records what the batch does to it, a converter
// that plays the engine's part by a plan per file, a probe that tells the
// play times the test chose, and a wait that lets the event loop run.

#include "batch/BatchList.h"
#include "common/PathNames.h"
#include "engine/PlayTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Lets the event loop run until `done()` holds; false when it still does
// not after `seconds` (a test that fails, never one that is slow).
inline bool WaitUntil(const std::function<bool()>& done, int seconds = 30)
{
    const QDeadlineTimer deadline(seconds * 1000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// A folder of its own for one test function, and names inside it.
class TTestFolder {
public:
    bool IsValid() const { return FDir.isValid(); }
    QString Root() const { return FDir.path() + u'/'; }
    QStringList InRoot(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& name : names)
            paths += Root() + name;
        return paths;
    }

private:
    QTemporaryDir FDir;
};

// The list of a batch, kept in memory. State() shows it as "a.wav, b.wav [failed]";
// Reason() tells why an item was marked.
class TTestBatchList : public TBatchList {
public:
    explicit TTestBatchList(const QStringList& files = {})
    {
        for (const QString& file : files)
            FItems.push_back({file, false, QString()});
    }

    int Count() const override { return int(FItems.size()); }
    QString FileName(int index) const override { return FItems.at(std::size_t(index)).FileName; }
    QString Caption(int index) const override { return ExtractFileName(FileName(index)); }
    void Remove(int index) override
    {
        if (ThrowOnRemove)
            throw std::runtime_error("the list refused");
        FItems.erase(FItems.begin() + index);
    }
    void MarkFailed(int index, const QString& reason) override
    {
        TItem& item = FItems.at(std::size_t(index));
        item.Failed = true;
        item.Reason = reason;
    }
    QString Reason(int index) const { return FItems.at(std::size_t(index)).Reason; }

    QString State() const
    {
        QStringList shown;
        for (const TItem& item : FItems)
            shown += Caption(int(&item - FItems.data())) + (item.Failed ? QStringLiteral(" [failed]") : QString());
        return shown.join(QStringLiteral(", "));
    }

    bool ThrowOnRemove = false;

private:
    struct TItem {
        QString FileName;
        bool Failed;
        QString Reason;
    };
    std::vector<TItem> FItems;
};

// Plays the converter on the worker thread. Each source (by its bare file
// name) follows a plan: reports to make, pauses in which it waits for the
// test (any paused source goes on at Resume(); a held one only when the test
// releases that very file, for conversions that run at once), and how it ends. After a report that asks it to cancel it gives up
// with false and a cancelled report, as the engine does. A failure says
// "<name> is broken." (ceFail) or nothing (ceFailWithoutReason). Sources
// without a plan succeed at once.
class TStandInConverter {
public:
    enum TEnd { ceSucceed, ceFail, ceFailWithoutReason, ceThrowError, ceThrowOther };
    struct TStep {
        qint64 Position = 0;
        qint64 Size = 0;
        bool Pause = false;  // instead of a report: wait until the test resumes
        bool Hold = false;   // instead of a report: wait until the test releases this file
    };
    struct TPlan {
        TEnd End = ceSucceed;
        QList<TStep> Steps;
    };
    static TStep Report(qint64 position, qint64 size) { return {position, size, false}; }
    static TStep Pause() { return {0, 0, true}; }
    static TStep Hold() { return {0, 0, false, true}; }
    // Reports of 1 % to `percent` % in a burst, then a hold: more reports
    // than anyone looks at, of which only the newest should count.
    static TPlan BurstThenHold(int percent)
    {
        TPlan plan{ceSucceed, {}};
        for (int step = 1; step <= percent; ++step)
            plan.Steps += Report(step, 100);
        plan.Steps += Hold();
        return plan;
    }

    void Plan(const QString& fileName, const TPlan& plan) { FState->Plans.insert(fileName, plan); }

    TConvertFileFunc Func() const
    {
        return [state = FState](const QString& source, const TOutputName& planned, const TProgressProc& progress,
                                TConversionReport& report) {
            const QString destination = planned.Name();
            {
                const QMutexLocker lock(&state->Lock);
                state->Calls += ExtractFileName(source) + QStringLiteral(" -> ") + destination;
            }
            const TPlan plan = state->Plans.value(ExtractFileName(source));
            for (const TStep& step : plan.Steps) {
                if (step.Hold) {
                    const std::shared_ptr<TGate> gate = state->Gate(ExtractFileName(source));
                    gate->Held.release();
                    gate->Go.tryAcquire(1, 30000);  // bounded, as a pause is
                    continue;
                }
                if (step.Pause) {
                    state->Paused.release();
                    // Bounded, so that a failed test cannot leave the worker waiting forever.
                    state->Go.tryAcquire(1, 30000);
                    continue;
                }
                bool cancel = false;
                progress(step.Position, step.Size, cancel);
                if (cancel) {
                    SetFailure(report, {TFailureKind::Cancelled, QStringLiteral("Cancelled.")});
                    return false;
                }
            }
            switch (plan.End) {
            case ceFail:
                SetFailure(report, {TFailureKind::Damaged, QStringLiteral("%1 is broken.").arg(ExtractFileName(source))});
                return false;
            case ceFailWithoutReason:
                return false;
            case ceThrowError:
                throw std::runtime_error("disk on fire");
            case ceThrowOther:
                throw 42;
            case ceSucceed:
                break;
            }
            report.WrittenFile = destination;
            return true;
        };
    }

    // "name -> destination" for each call, in order.
    QStringList Calls() const
    {
        const QMutexLocker lock(&FState->Lock);
        return FState->Calls;
    }
    // True when the converter waits in a pause (for QTRY_VERIFY); Resume() lets it go on.
    bool Paused() const { return FState->Paused.available() > 0; }
    void Resume() const
    {
        FState->Paused.acquire();
        FState->Go.release();
    }
    // True when the file waits in a hold (for QTRY_VERIFY); Release() lets
    // that file, and no other, go on.
    bool Held(const QString& fileName) const { return FState->Gate(fileName)->Held.available() > 0; }
    void Release(const QString& fileName) const
    {
        const std::shared_ptr<TGate> gate = FState->Gate(fileName);
        gate->Held.acquire();
        gate->Go.release();
    }

private:
    struct TGate {
        QSemaphore Held;
        QSemaphore Go;
    };
    struct TState {
        QHash<QString, TPlan> Plans;
        QMutex Lock;
        QStringList Calls;
        QSemaphore Paused;
        QSemaphore Go;
        QHash<QString, std::shared_ptr<TGate>> Gates;

        std::shared_ptr<TGate> Gate(const QString& fileName)
        {
            const QMutexLocker lock(&Lock);
            std::shared_ptr<TGate>& gate = Gates[fileName];
            if (!gate)
                gate = std::make_shared<TGate>();
            return gate;
        }
    };
    std::shared_ptr<TState> FState = std::make_shared<TState>();
};

// Play times as a probe of the files' headers would find them, by bare file
// name; files not named have none.
class TStandInPlayTimes {
public:
    void Set(const QString& fileName, double seconds, double unitsPerSecond = 0)
    {
        const QMutexLocker lock(&FState->Lock);
        FState->Times.insert(fileName, {seconds, unitsPerSecond});
    }

    std::function<TPlayTime(const QString&)> Probe() const
    {
        return [state = FState](const QString& source) {
            const QMutexLocker lock(&state->Lock);
            return state->Times.value(ExtractFileName(source));
        };
    }

private:
    struct TState {
        QMutex Lock;
        QHash<QString, TPlayTime> Times;
    };
    std::shared_ptr<TState> FState = std::make_shared<TState>();
};
