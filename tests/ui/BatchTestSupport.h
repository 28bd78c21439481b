#pragma once
// Helpers of the batch tests: a list of files to convert that records what the
// batch does to it, a converter that plays the engine's part by a plan per
// file, and a driver for the modal windows that the convert command opens.

#include "batch/BatchList.h"
#include "common/PathNames.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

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

    void Plan(const QString& fileName, const TPlan& plan) { FState->Plans.insert(fileName, plan); }

    TConvertFileFunc Func() const
    {
        return [state = FState](const QString& source, const QString& destination, const TProgressProc& progress,
                                TConversionReport& report) {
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
                    report = {QStringLiteral("Cancelled."), true, QString()};
                    return false;
                }
            }
            switch (plan.End) {
            case ceFail:
                report.FailureReason = QStringLiteral("%1 is broken.").arg(ExtractFileName(source));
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

// What a message box showed.
struct TShownMessage {
    QString Title;
    QString Text;
    QString Details;  // the detailed text, behind its button
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;  // captions, in the order of the box's buttons
    QString DefaultButton;
    QString EscapeButton;
    int ButtonIcons = 0;  // buttons that show an icon beside their caption
};

// While one lives, it looks at the active modal window every few
// milliseconds, from inside whatever modal loop runs: each message box is
// recorded and answered with the button that `Answer` names (by default its
// escape button), and `Act` may do something to any other modal window.
class TModalDriver : public QObject {
public:
    explicit TModalDriver(std::function<QMessageBox::StandardButton(const TShownMessage&)> answer = {},
                          std::function<void(QWidget&)> act = {})
        : FAnswer(std::move(answer)), FAct(std::move(act))
    {
        connect(&FTimer, &QTimer::timeout, this, &TModalDriver::Look);
        FTimer.start(10);
    }

    std::vector<TShownMessage> Messages;

private:
    void Look()
    {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* const box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            if (FAct)
                FAct(*modal);
            return;
        }
        if (FAnswered.contains(box) || !box->isVisible())
            return;
        FAnswered += box;
        Messages.push_back(Describe(*box));
        QAbstractButton* button =
            FAnswer ? box->button(FAnswer(Messages.back())) : box->escapeButton();
        if (!button)
            button = box->buttons().value(0);
        button->click();
    }

    static TShownMessage Describe(const QMessageBox& box)
    {
        TShownMessage shown{box.windowTitle(), box.text(), box.detailedText(), box.icon(), {}, {}, {}};
        for (QAbstractButton* const button : box.buttons()) {
            shown.Buttons += button->text();
            shown.ButtonIcons += button->icon().isNull() ? 0 : 1;
        }
        if (box.defaultButton())
            shown.DefaultButton = box.defaultButton()->text();
        if (box.escapeButton())
            shown.EscapeButton = box.escapeButton()->text();
        return shown;
    }

    std::function<QMessageBox::StandardButton(const TShownMessage&)> FAnswer;
    std::function<void(QWidget&)> FAct;
    QList<QPointer<QMessageBox>> FAnswered;
    QTimer FTimer;
};
