#pragma once
// Helpers of the window's batch tests: the stand-ins of tests/support, and a
// driver for the modal windows that the convert command opens.

#include "support/StandInConverter.h"
#include "ui/SummaryBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

// What a message box showed.
struct TShownMessage {
    QString Title;
    QString Text;
    QString Details;  // the failed files behind "Show Details", as they are copied
    QString Informative;  // the text under the main text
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
        if (auto* const summary = qobject_cast<TSummaryBox*>(modal)) {
            Answer(*summary);
            return;
        }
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

    void Answer(TSummaryBox& box)
    {
        if (FAnsweredSummaries.contains(&box) || !box.isVisible())
            return;
        FAnsweredSummaries += &box;
        Messages.push_back(Describe(box));
        QAbstractButton* button = FAnswer ? box.Button(FAnswer(Messages.back())) : box.EscapeButton();
        if (!button)
            button = box.Buttons().value(0);
        button->click();
    }

    static TShownMessage Describe(const TSummaryBox& box)
    {
        TShownMessage shown{box.windowTitle(), box.Text(), FailureDetails(box.FailedFiles()), box.Counts(),
                            box.Icon(), {}, {}, {}};
        for (QAbstractButton* const button : box.Buttons()) {
            shown.Buttons += button->text();
            shown.ButtonIcons += button->icon().isNull() ? 0 : 1;
        }
        if (box.DetailsButton())
            shown.Buttons += box.DetailsButton()->text();
        if (box.DefaultButton())
            shown.DefaultButton = box.DefaultButton()->text();
        if (box.EscapeButton())
            shown.EscapeButton = box.EscapeButton()->text();
        return shown;
    }

    static TShownMessage Describe(const QMessageBox& box)
    {
        TShownMessage shown{box.windowTitle(), box.text(), box.detailedText(), box.informativeText(), box.icon(), {}, {}, {}};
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
    QList<QPointer<TSummaryBox>> FAnsweredSummaries;
    QTimer FTimer;
};
