/*
 * Builds a modal message dialog whose buttons each stand for a result, with a foldable table of
 * failed files. The buttons and their results lie in two lists that share one index, and
 * AddButton() extends both together. Clicks, Return and Esc lead to Finish(), which looks up the
 * result and ends the event loop that Run() waits in. The buttons must therefore be added before
 * Run(), and before one of them is made the default or escape button.
 */
#include "ui/SummaryBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// SP_CustomBase stands for "no picture" here: the constructor tests for it and then leaves the
// icon's grid cells empty.
QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_CustomBase;
    }
}

// A button of the box that only acts inside it: Return passes it by for
// the default button.
QPushButton* InnerButton(const QString& caption, QWidget* parent)
{
    auto* const button = new QPushButton(caption, parent);
    // A push button in a QDialog is auto-default at first and would act on Return itself while
    // focused. Without that, the key press travels on to TSummaryBox::keyPressEvent().
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

QString FailureDetails(const QList<TFailedFile>& failed)
{
    QStringList lines;
    // Name and reason go into one arg() call, so a "%2" in a file name is not replaced by the
    // reason.
    for (const TFailedFile& file : failed)
        //: A failed file and its reason, as the details of a summary are copied.
        lines += QCoreApplication::translate("TConvertCommand", "%1 — %2").arg(file.FileName, file.Reason);
    return lines.join(u'\n');
}

TSummaryBox::TSummaryBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent),
      FIcon(icon),
      lblText(new QLabel(text, this)),
      lblCounts(new QLabel(this)),
      FButtonRow(new QWidget(this))
{
    setObjectName(QStringLiteral("SummaryBox"));
    setWindowTitle(title);
    setModal(true);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    lblText->setWordWrap(true);
    lblCounts->setWordWrap(true);
    // Stays hidden until SetCounts() gets a text that isn't empty.
    lblCounts->hide();
    for (QLabel* const label : {lblText, lblCounts})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A label would otherwise guess the format, and a text that looks like markup would be shown
    // as rich text.
    lblText->setTextFormat(Qt::PlainText);
    lblCounts->setTextFormat(Qt::PlainText);

    auto* const grid = new QGridLayout(this);
    if (PixmapOf(icon) != QStyle::SP_CustomBase) {
        auto* const picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("lblIcon"));
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(PixmapOf(icon), nullptr, this).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    }
    grid->addWidget(lblText, 0, 1);
    grid->addWidget(lblCounts, 1, 1);
    grid->setColumnStretch(1, 1);
    // Row 2 stays free for the table of SetFailedFiles(). It alone stretches, so extra height goes
    // to the table and not to the message or the buttons.
    grid->setRowStretch(2, 1);
    auto* const buttons = new QHBoxLayout(FButtonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the result buttons to the right; "Show Details" is later put in front of
    // it and so stands at the left.
    buttons->addStretch(1);
    grid->addWidget(FButtonRow, 3, 0, 1, 2);
    // Wide enough for the message on one line where the screen allows.
    lblText->setMinimumWidth(std::min(fontMetrics().horizontalAdvance(text) + 4, fontMetrics().averageCharWidth() * 60));
}

QString TSummaryBox::Text() const
{
    return lblText->text();
}

QString TSummaryBox::Counts() const
{
    return lblCounts->text();
}

void TSummaryBox::SetCounts(const QString& counts)
{
    lblCounts->setText(counts);
    lblCounts->setVisible(!counts.isEmpty());
    // Each line whole where the screen allows, as the message above it:
    // "The MP3 files are in …" would else break inside its folder's name.
    int widest = 0;
    for (const QString& line : counts.split(u'\n'))
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    // With an average character width of 7 the limit is 420 pixels: a widest line of 300 gives
    // 304, one of 500 gives 420 and is wrapped.
    lblCounts->setMinimumWidth(std::min(widest + 4, fontMetrics().averageCharWidth() * 60));
}

QPushButton* TSummaryBox::AddButton(QMessageBox::StandardButton result, const QString& caption)
{
    auto* const button = new QPushButton(caption, FButtonRow);
    // The number is the button's index, taken before it is appended: the first is btnResult0.
    button->setObjectName(QStringLiteral("btnResult%1").arg(FButtons.size()));
    FButtonRow->layout()->addWidget(button);
    FButtons += button;
    FResults += result;
    connect(button, &QPushButton::clicked, this, [this, button] { Finish(button); });
    // The first button serves as the escape button until SetEscapeButton() names another.
    if (!FEscape)
        FEscape = button;
    return button;
}

void TSummaryBox::SetDefaultButton(QPushButton* button)
{
    // Kept besides Qt's own default flag because keyPressEvent() needs the button even when the
    // focus is elsewhere. Null clears the default.
    FDefault = button;
    for (QPushButton* const other : FButtons)
        other->setDefault(other == button);
    if (button)
        button->setFocus();
}

void TSummaryBox::SetEscapeButton(QPushButton* button)
{
    // The button must come from AddButton(), since Run() looks up its result by index. With null,
    // Esc ends the box through QDialog::reject().
    FEscape = button;
}

QPushButton* TSummaryBox::Button(QMessageBox::StandardButton result) const
{
    // Where two buttons share a result, the one added first is found.
    const qsizetype index = FResults.indexOf(result);
    return index < 0 ? nullptr : FButtons.at(index);
}

void TSummaryBox::SetFailedFiles(const QList<TFailedFile>& failed)
{
    FFailed = failed;
    if (failed.isEmpty() || btnDetails)
        return;
    //: Opens the table of failed files inside the message. Its mnemonic
    //: (Alt+D in English) must differ from the other buttons' of the box.
    btnDetails = InnerButton(tr("Show &Details"), FButtonRow);
    btnDetails->setObjectName(QStringLiteral("btnDetails"));
    btnDetails->setCheckable(true);
    // The cast relies on the constructor having given FButtonRow a QHBoxLayout. Index 0 is in
    // front of the stretch.
    static_cast<QHBoxLayout*>(FButtonRow->layout())->insertWidget(0, btnDetails);
    connect(btnDetails, &QPushButton::toggled, this, &TSummaryBox::ShowDetails);

    FDetails = new QWidget(this);
    FDetails->setObjectName(QStringLiteral("Details"));
    auto* const column = new QVBoxLayout(FDetails);
    column->setContentsMargins(0, 0, 0, 0);
    FTable = new QTableWidget(int(failed.size()), 2, FDetails);
    FTable->setObjectName(QStringLiteral("tblDetails"));
    FTable->setAccessibleName(tr("Files not converted"));
    FTable->setHorizontalHeaderLabels({tr("File"), tr("Reason")});
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Names and reasons are read whole: a long one goes on in the next line
    // of its row rather than lose its middle.
    FTable->setWordWrap(true);
    // The reason takes the room the name leaves; a long name gives way first.
    FTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    FTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // A new column width changes where the texts wrap, so the row heights must be worked out
    // again.
    connect(FTable->horizontalHeader(), &QHeaderView::sectionResized, FTable, &QTableView::resizeRowsToContents);
    // Tab then leaves the table, for instance for the Copy button, and doesn't walk through its
    // cells.
    FTable->setTabKeyNavigation(false);
    // The table gets key presses before the dialog does, so the copy keys have to be caught in
    // eventFilter().
    FTable->installEventFilter(this);
    for (int row = 0; row < failed.size(); ++row) {
        const TFailedFile& file = failed[row];
        auto* const name = new QTableWidgetItem(file.FileName);
        auto* const reason = new QTableWidgetItem(file.Reason);
        name->setToolTip(file.FileName);
        reason->setToolTip(file.Reason);
        FTable->setItem(row, 0, name);
        FTable->setItem(row, 1, reason);
    }
    // As wide as its lines where the screen allows (at most three quarters
    // of it), at least 90 characters.
    FTable->resizeColumnsToContents();
    const int natural = FTable->columnWidth(0) + FTable->columnWidth(1) + 2 * FTable->frameWidth() +
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FTable);
    const int least = fontMetrics().averageCharWidth() * 90;
    // The outer max() keeps the limits in the order std::clamp() requires. With an average
    // character width of 7 the least is 630: a screen 1920 wide gives a most of 1440, one 800 wide
    // would give 600 and gets 630.
    const int most = std::max(least, screen()->availableGeometry().width() * 3 / 4);
    const int width = std::clamp(natural, least, most);
    FTable->setMinimumSize(width, fontMetrics().height() * 8);
    // The name gets at most two fifths, 576 of 1440 pixels, so that a long one can't crowd out the
    // reason. The row heights are fitted after this, once the widths are set.
    FTable->setColumnWidth(0, std::min(FTable->columnWidth(0), width * 2 / 5));
    FTable->resizeRowsToContents();
    //: Copies the table of failed files; its mnemonic differs from the box's other buttons'.
    auto* const copy = InnerButton(tr("Co&py"), FDetails);
    copy->setObjectName(QStringLiteral("btnCopy"));
    connect(copy, &QPushButton::clicked, this, &TSummaryBox::CopyDetails);
    column->addWidget(FTable, 1);
    column->addWidget(copy, 0, Qt::AlignLeft);
    // Takes the stretching row 2 that the constructor left free, across both columns; hidden until
    // "Show Details" is switched on.
    static_cast<QGridLayout*>(layout())->addWidget(FDetails, 2, 0, 1, 2);
    FDetails->hide();
}

QMessageBox::StandardButton TSummaryBox::Run()
{
    // Set beforehand so that a box that ends without Finish() still reports the escape button's
    // result. Finish() overwrites it while exec() runs.
    FResult = FEscape ? FResults.at(FButtons.indexOf(FEscape)) : QMessageBox::NoButton;
    exec();
    return FResult;
}

void TSummaryBox::ShowDetails(bool shown)
{
    FDetails->setVisible(shown);
    if (shown)
        FTable->setFocus();
    // Showing or hiding a widget only marks the layout for a later update. It is brought up to
    // date now, so that adjustSize() works with the new size and the box also shrinks again when
    // the table is hidden.
    layout()->activate();
    adjustSize();
}

QString TSummaryBox::SelectedDetails() const
{
    if (!FTable)
        return QString();
    QList<int> rows;
    for (const QModelIndex& index : FTable->selectionModel()->selectedRows())
        rows += index.row();
    if (rows.isEmpty())
        return FailureDetails(FFailed);
    // The selection may list rows in another order than the table shows: rows 4 and 1 are copied
    // as 1, 4. The row numbers serve as indexes into FFailed, so letting the user sort the table
    // would break the match.
    std::sort(rows.begin(), rows.end());
    QList<TFailedFile> chosen;
    for (const int row : rows)
        chosen += FFailed.value(row);
    return FailureDetails(chosen);
}

void TSummaryBox::CopyDetails() const
{
    QApplication::clipboard()->setText(SelectedDetails());
}

// The table would copy its current cell alone.
bool TSummaryBox::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the event from the table, whose own copying would otherwise replace the
    // clipboard text. Other events pass through.
    if (watched == FTable && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyDetails();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TSummaryBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && FDefault) {
        // Also from the table and from "Show Details".
        auto* const focused = qobject_cast<QPushButton*>(focusWidget());
        // A focused result button wins over the default one. "Show Details", Copy and the table
        // are not in FButtons, so there Return ends the box with FDefault.
        Finish(focused && FButtons.contains(focused) ? focused : FDefault);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSummaryBox::reject()
{
    // QDialog calls reject() for Esc and for the close box. Finish() ends the box through done(),
    // so it doesn't come back here.
    if (FEscape)
        Finish(FEscape);
    else
        QDialog::reject();
}

void TSummaryBox::Finish(QPushButton* button)
{
    const qsizetype index = FButtons.indexOf(button);
    // The result must be stored before done(), because Run() returns FResult and ignores the value
    // of exec(). A button that is not in the list gives NoButton.
    FResult = index < 0 ? QMessageBox::NoButton : FResults.at(index);
    done(int(FResult));
}
