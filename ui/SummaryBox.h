#pragma once
// The message box of the convert command: an icon, the message, a line of
// counts under it, and buttons that each end the box with a result (as
// QMessageBox's standard buttons do). With failed files it also has "Show
// Details", which opens a table of the files and their reasons in the box
// itself without closing it; the table's rows can be selected and copied
// (Ctrl+C, or the Copy button beside it).
//
// Return presses the default button wherever the focus is, also on "Show
// Details" or in the table; Esc and the window's close box press the escape
// button.

#include "batch/BatchRun.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

class TSummaryBox : public QDialog {
    Q_OBJECT

public:
    TSummaryBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);

    // The line under the message; none when empty.
    void SetCounts(const QString& counts);
    // Adds "Show Details" and the table behind it; nothing for no files.
    void SetFailedFiles(const QList<TFailedFile>& failed);
    // A button that ends the box with `result`, after the ones added before.
    QPushButton* AddButton(QMessageBox::StandardButton result, const QString& caption);
    void SetDefaultButton(QPushButton* button);
    void SetEscapeButton(QPushButton* button);

    // Shows the box modally; the result of the button that ended it.
    QMessageBox::StandardButton Run();

    QMessageBox::Icon Icon() const { return FIcon; }
    QString Text() const;
    QString Counts() const;
    const QList<TFailedFile>& FailedFiles() const { return FFailed; }
    // The buttons that end the box, in their order.
    const QList<QPushButton*>& Buttons() const { return FButtons; }
    QPushButton* Button(QMessageBox::StandardButton result) const;
    QPushButton* DefaultButton() const { return FDefault; }
    QPushButton* EscapeButton() const { return FEscape; }
    // "Show Details" and its table; null without failed files.
    QPushButton* DetailsButton() const { return btnDetails; }
    QTableWidget* DetailsTable() const { return FTable; }

    // The selected rows of the table as FailureDetails() gives them, or every
    // row when none is selected.
    QString SelectedDetails() const;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDetails(bool shown);
    void CopyDetails() const;
    void Finish(QPushButton* button);

    const QMessageBox::Icon FIcon;
    QLabel* const lblText;
    QLabel* const lblCounts;
    QWidget* const FButtonRow;
    QList<QPushButton*> FButtons;
    QList<QMessageBox::StandardButton> FResults;
    QPushButton* FDefault = nullptr;
    QPushButton* FEscape = nullptr;
    QList<TFailedFile> FFailed;
    QPushButton* btnDetails = nullptr;
    QWidget* FDetails = nullptr;  // the table and its Copy button
    QTableWidget* FTable = nullptr;
    QMessageBox::StandardButton FResult = QMessageBox::NoButton;
};

// The details as they are copied: one line for each failed file, its full
// name and then its reason.
QString FailureDetails(const QList<TFailedFile>& failed);
