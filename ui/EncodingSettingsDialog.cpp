/*
 * Builds and runs the modal dialog in which the user chooses how MP3 files are encoded, named and
 * tagged with loudness, and how many are converted at once. ShowEncodingSettings is the way in: it
 * fills a form through the Load methods, runs it, and copies the results of the Read methods back
 * to the caller only when the dialog was accepted. The mode buttons decide which list is enabled,
 * and the name pattern decides whether OK is. Values that the lists do not offer show as a blank
 * choice and come back unchanged unless the user picks another.
 */
#include "ui/EncodingSettingsDialog.h"

#include "batch/ParallelRun.h"
#include "ui/WidgetHelpers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>

namespace {

// The constant bitrates offered, in kbit/s.
constexpr std::array<std::int32_t, 14> kBitrates{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};

// A quality number is also its row in cmbQuality and its index in kQualityBitrates, so the range
// has to begin at 0 and the table needs an entry for each number up to the lowest quality.
constexpr std::int32_t kHighestQuality = 0;
constexpr std::int32_t kLowestQuality = 9;

// What each VBR quality gives with LAME 3.100, in kbit/s: about the average
// over typical music, and the range that music of all kinds falls in.
struct TQualityBitrates {
    // The first and last averages also go into the tool tip of the VBR button, so that text
    // follows the table.
    std::int32_t Average;
    std::int32_t Lowest;
    std::int32_t Highest;
};
// Ordered by quality, 0 first: the entry at index 2 says that quality 2 gives about 190 kbit/s,
// between 170 and 210.
constexpr std::array<TQualityBitrates, 10> kQualityBitrates{{{245, 220, 260},
                                                           {225, 190, 250},
                                                           {190, 170, 210},
                                                           {175, 150, 195},
                                                           {165, 140, 185},
                                                           {130, 120, 150},
                                                           {115, 100, 130},
                                                           {100, 80, 120},
                                                           {85, 70, 105},
                                                           {65, 45, 85}}};

// Guards the use of a stored quality as a row number. A value such as 12 is not offered, and
// LoadValues then leaves the list blank.
bool IsOfferedQuality(std::int32_t quality)
{
    return quality >= kHighestQuality && quality <= kLowestQuality;
}

}  // namespace

// The steps in the body depend on each other: the lists are filled before the layout measures the
// controls, and the signals are connected before the first pattern is set. FExample is already
// filled by then, because the first preview reads it. The widgets are children of the dialog,
// which deletes them.
TMP3EncodingSettingsForm::TMP3EncodingSettingsForm(QWidget* parent)
    : QDialog(parent),
      GroupBox1(new QGroupBox(tr("Output &Bitrate"), this)),
      rbAuto(new QRadioButton(tr("&Auto-select (recommended)"), this)),
      rbCBR(new QRadioButton(tr("&Constant bitrate (CBR)"), this)),
      lblBitrate(new QLabel(tr("B&itrate:"), this)),
      cmbBitrate(new QComboBox(this)),
      rbVBR(new QRadioButton(tr("&Variable bitrate (VBR)"), this)),
      lblQuality(new QLabel(tr("&Quality:"), this)),
      cmbQuality(new QComboBox(this)),
      chkBestAlgorithms(new QCheckBox(tr("Use the advanced &psychoacoustic model (slower)"), this)),
      lblJobs(new QLabel(tr("&Files converted at once:"), this)),
      cmbJobs(new QSpinBox(this)),
      chkSplitLongFiles(new QCheckBox(tr("&Use every core for long files"), this)),
      lblExistingFiles(new QLabel(tr("When an MP3 file of that name &exists:"), this)),
      cmbExistingFiles(new QComboBox(this)),
      lblNamePattern(new QLabel(tr("File na&mes:"), this)),
      edNamePattern(new QLineEdit(this)),
      lblNamePreview(new QLabel(this)),
      lblReplayGain(new QLabel(tr("&ReplayGain:"), this)),
      cmbReplayGain(new QComboBox(this)),
      btnOK(new QPushButton(tr("&OK"), this)),
      btnCancel(new QPushButton(tr("Ca&ncel"), this)),
      FModeButtons(new QButtonGroup(this)),
      FExample(ExampleNameFields())
{
    setWindowTitle(tr("MP3 Encoding Settings"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    rbAuto->setObjectName(QStringLiteral("rbAuto"));
    rbCBR->setObjectName(QStringLiteral("rbCBR"));
    lblBitrate->setObjectName(QStringLiteral("lblBitrate"));
    cmbBitrate->setObjectName(QStringLiteral("cmbBitrate"));
    rbVBR->setObjectName(QStringLiteral("rbVBR"));
    lblQuality->setObjectName(QStringLiteral("lblQuality"));
    cmbQuality->setObjectName(QStringLiteral("cmbQuality"));
    chkBestAlgorithms->setObjectName(QStringLiteral("chkBestAlgorithms"));
    lblJobs->setObjectName(QStringLiteral("lblJobs"));
    cmbJobs->setObjectName(QStringLiteral("cmbJobs"));
    chkSplitLongFiles->setObjectName(QStringLiteral("chkSplitLongFiles"));
    chkSplitLongFiles->setToolTip(
        tr("A long file is cut into pieces that are encoded at once and joined into one MP3 file."));
    lblExistingFiles->setObjectName(QStringLiteral("lblExistingFiles"));
    cmbExistingFiles->setObjectName(QStringLiteral("cmbExistingFiles"));
    cmbExistingFiles->setToolTip(tr("Skipping converts only what is new when the same folders are converted "
                                    "again."));
    lblNamePattern->setObjectName(QStringLiteral("lblNamePattern"));
    edNamePattern->setObjectName(QStringLiteral("edNamePattern"));
    //: The field names in braces stay as they are: the program knows them so.
    edNamePattern->setToolTip(tr("Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} "
                                 "{genre} {name} (the file's own name). \"/\" makes folders, as in "
                                 "{albumartist}/{album}/{track} {title}; a pattern with folders takes the place of "
                                 "the sub-folders kept from a folder."));
    lblNamePreview->setObjectName(QStringLiteral("lblNamePreview"));
    lblNamePreview->setTextFormat(Qt::PlainText);
    // Long names and reasons wrap rather than widen the dialog past the screen.
    lblNamePreview->setWordWrap(true);
    // Ignored drops the label's own width hint, so the text takes the width of its column and
    // wraps there, growing in height instead.
    lblNamePreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblReplayGain->setObjectName(QStringLiteral("lblReplayGain"));
    cmbReplayGain->setObjectName(QStringLiteral("cmbReplayGain"));
    cmbReplayGain->setToolTip(tr("ReplayGain lets players play every track equally loud. Measured, each MP3 file gets "
                                 "the loudness of its own sound, measured while it is converted, and the files of a "
                                 "folder converted whole also that of the folder as one album; these take the place "
                                 "of the source's values. The sound of videos is not measured."));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    // The button ids are the mode values themselves, so CheckModeButton can look a button up by
    // mode and ReadValues can switch on checkedId().
    FModeButtons->addButton(rbAuto, memAuto);
    FModeButtons->addButton(rbCBR, memCBR);
    FModeButtons->addButton(rbVBR, memVBR);
    // A label's "&" shortcut moves the focus to its buddy; without one the key would have no
    // control to go to.
    lblBitrate->setBuddy(cmbBitrate);
    lblQuality->setBuddy(cmbQuality);
    lblJobs->setBuddy(cmbJobs);
    lblExistingFiles->setBuddy(cmbExistingFiles);
    lblNamePattern->setBuddy(edNamePattern);
    lblReplayGain->setBuddy(cmbReplayGain);
    btnOK->setDefault(true);

    // Must come before ArrangeControls, which compares the size hint of cmbJobs with the screen
    // width, and that hint depends on the range and the special text set here.
    FillLists();
    ArrangeControls();
    rbAuto->setToolTip(tr("Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files"));
    // With the present table this reads "about 245 kbit/s" at quality 0 and "about 65 kbit/s" at
    // quality 9.
    rbVBR->setToolTip(tr("The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to "
                         "about %2 kbit/s at quality 9")
                          .arg(kQualityBitrates.front().Average)
                          .arg(kQualityBitrates.back().Average));
    SetKeyboardOrder();

    // Changing the mode toggles two buttons, the old one off and the new one on, so the slot runs
    // twice. It takes no argument and reads the present state, so the last run leaves the lists
    // right.
    connect(FModeButtons, &QButtonGroup::buttonToggled, this, &TMP3EncodingSettingsForm::rbAutoClick);
    // The closed list names what its choice means, as its items do.
    connect(cmbQuality, &QComboBox::currentIndexChanged, this,
            [this](int index) { cmbQuality->setToolTip(cmbQuality->itemData(index, Qt::ToolTipRole).toString()); });
    // Connected before the text is set below, so that the change of text also makes the first
    // preview and sets the state of OK.
    connect(edNamePattern, &QLineEdit::textChanged, this, &TMP3EncodingSettingsForm::edNamePatternChange);
    edNamePattern->setText(QString::fromLatin1(KDefaultNamePattern));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMP3EncodingSettingsForm::FillLists()
{
    // Each bitrate is stored as item data, since its row says nothing about it: 128 is in row 8.
    // LoadValues searches by that data and SelectedBitrate reads it.
    for (const std::int32_t bitrate : kBitrates)
        cmbBitrate->addItem(tr("%1 kbit/s").arg(bitrate), bitrate);
    // These items carry no number as data: the row is the quality, so they must be added in
    // ascending order from 0 without gaps.
    for (std::int32_t quality = kHighestQuality; quality <= kLowestQuality; ++quality)
        cmbQuality->addItem(QString::number(quality));
    cmbQuality->setItemText(kHighestQuality, tr("%1 (Highest)").arg(kHighestQuality));
    cmbQuality->setItemText(kLowestQuality, tr("%1 (Lowest)").arg(kLowestQuality));
    for (std::int32_t quality = kHighestQuality; quality <= kLowestQuality; ++quality) {
        const TQualityBitrates& rates = kQualityBitrates.at(std::size_t(quality));
        // For quality 4 the tip says about 165 kbit/s on average, 140 to 185.
        cmbQuality->setItemData(quality,
                                tr("About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks")
                                    .arg(rates.Average)
                                    .arg(rates.Lowest)
                                    .arg(rates.Highest),
                                Qt::ToolTipRole);
    }
    // 0 is the stored value of one per processor core.
    cmbJobs->setRange(0, KMaxJobs);
    //: The number of files converted at once when it is one per processor core.
    cmbJobs->setSpecialValueText(tr("Automatic"));
    cmbJobs->setAccessibleName(tr("Files converted at once"));
    // Row 0 is what LoadNaming falls back to for an unknown value, so the order of these two items
    // matters.
    cmbExistingFiles->addItem(tr("Number the new file"), emNumber);
    cmbExistingFiles->addItem(tr("Skip the source"), emSkip);
    // LoadValues falls back to row 0 for an unknown mode, which makes measuring the default as
    // long as it is added first.
    cmbReplayGain->addItem(tr("Measure while converting"), rgMeasure);
    cmbReplayGain->addItem(tr("Keep the source's values"), rgKeep);
    cmbReplayGain->addItem(tr("None"), rgNone);

    // Adding items selects the first one; the dialog starts with neither
    // list showing a choice until values are loaded.
    cmbBitrate->setCurrentIndex(-1);
    // Index -1 has a meaning later on: SelectedBitrate and SelectedQuality take it as "nothing
    // chosen" and return the previous value.
    cmbQuality->setCurrentIndex(-1);
}

// Room for the window manager's frame at each side of the dialog.
constexpr int KFrameAllowance = 8;

// Measures the finished controls to decide between one row and two for the core settings, then
// stacks all rows in the order in which they are seen. Texts, lists and spin box range have to be
// set before this runs.
void TMP3EncodingSettingsForm::ArrangeControls()
{
    // Each list beside the radio button it belongs to, the labels and the
    // lists in columns of their own so that the lists are equally wide; one
    // row each keeps the dialog within a 1280x800 screen at a doubled font,
    // also in languages whose lines are tall.
    auto* const modeLayout = new QGridLayout(GroupBox1);
    const int gap = 2 * style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    // Spans all four columns, so this row lies across the label and list columns that the two rows
    // below use.
    modeLayout->addWidget(rbAuto, 0, 0, 1, 4);
    modeLayout->addWidget(rbCBR, 1, 0);
    modeLayout->addWidget(lblBitrate, 1, 1);
    modeLayout->addWidget(cmbBitrate, 1, 2);
    modeLayout->addWidget(rbVBR, 2, 0);
    modeLayout->addWidget(lblQuality, 2, 1);
    modeLayout->addWidget(cmbQuality, 2, 2);
    // Keeps a clear distance between the CBR button and the labels in the next column: the
    // button's own width plus the gap.
    modeLayout->setColumnMinimumWidth(0, rbCBR->sizeHint().width() + gap);
    // The empty fourth column takes the spare width, so the labels and lists stay together at the
    // left.
    modeLayout->setColumnStretch(3, 1);

    // The check box and the number of files at once line up with the radio
    // buttons inside the group box.
    const int groupIndent = GroupBox1->contentsMargins().left() + modeLayout->contentsMargins().left();
    auto* const checkLayout = new QHBoxLayout;
    checkLayout->setContentsMargins(groupIndent, 0, 0, 0);
    checkLayout->addWidget(chkBestAlgorithms);
    // How the cores are used: the number of files at once and whether a
    // long file takes the cores that are spare, on one row where the screen
    // is wide enough for it (so that the dialog fits a 1280x800 screen at a
    // doubled font also in languages whose lines are tall), else the box on
    // a row of its own.
    auto* const jobsLayout = new QHBoxLayout;
    jobsLayout->setContentsMargins(groupIndent, 0, 0, 0);
    jobsLayout->addWidget(lblJobs);
    jobsLayout->addWidget(cmbJobs);
    // What the batch names its files, in a grid of its own: the two labels
    // line up, and the example goes under the pattern.
    auto* const namingLayout = new QGridLayout;
    namingLayout->setContentsMargins(groupIndent, 0, 0, 0);
    namingLayout->addWidget(lblExistingFiles, 0, 0);
    // Aligned left, the list keeps its own width; otherwise it would be stretched over the whole
    // column, as the pattern field below is.
    namingLayout->addWidget(cmbExistingFiles, 0, 1, Qt::AlignLeft);
    namingLayout->addWidget(lblNamePattern, 1, 0);
    namingLayout->addWidget(edNamePattern, 1, 1);
    namingLayout->addWidget(lblNamePreview, 2, 1);
    namingLayout->addWidget(lblReplayGain, 3, 0);
    namingLayout->addWidget(cmbReplayGain, 3, 1, Qt::AlignLeft);
    namingLayout->setColumnStretch(1, 1);
    // Room for about 36 letters in the present font: with an "x" 7 pixels wide, 252 pixels. The
    // preview below has no width of its own and relies on this column.
    edNamePattern->setMinimumWidth(edNamePattern->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
    // The width the single row would need. With an indent of 20, a label of 150, a spin box of 90,
    // a gap of 12 and a check box of 200 it is 472 pixels.
    const int oneRow = groupIndent + lblJobs->sizeHint().width() + cmbJobs->sizeHint().width() + gap +
                       chkSplitLongFiles->sizeHint().width();
    const int margins = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + 2 * KFrameAllowance;
    // The dialog's margins and the window frame are added before comparing: 472 plus 34 is 506,
    // which fits a screen 1280 wide. When no screen is known, the single row is used.
    const bool sideBySide = !screen() || oneRow + margins <= screen()->availableGeometry().width();
    if (sideBySide) {
        jobsLayout->addSpacing(gap);
        jobsLayout->addWidget(chkSplitLongFiles);
    }
    jobsLayout->addStretch(1);

    // OK and Cancel are equally wide.
    const int buttonWidth = qMax(btnOK->sizeHint().width(), btnCancel->sizeHint().width());
    btnOK->setMinimumWidth(buttonWidth);
    btnCancel->setMinimumWidth(buttonWidth);
    auto* const buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(btnOK);
    buttonLayout->addWidget(btnCancel);

    auto* const formLayout = new QVBoxLayout(this);
    formLayout->addWidget(GroupBox1);
    formLayout->addLayout(checkLayout);
    formLayout->addLayout(jobsLayout);
    // The check box was not put into jobsLayout in this case, so it gets its row here, with the
    // same indent, directly below the number of files.
    if (!sideBySide) {
        auto* const splitLayout = new QHBoxLayout;
        splitLayout->setContentsMargins(groupIndent, 0, 0, 0);
        splitLayout->addWidget(chkSplitLongFiles);
        formLayout->addLayout(splitLayout);
    }
    formLayout->addLayout(namingLayout);
    formLayout->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    formLayout->addLayout(buttonLayout);
    // The dialog always has the size its layout asks for and cannot be resized by the user, so it
    // adapts when the preview wraps to more lines.
    formLayout->setSizeConstraint(QLayout::SetFixedSize);
}

// Each call puts its second control right after its first, so the calls form a chain and have to
// run from the first control to the last. A new control needs both its neighbours' calls changed.
// The order follows the rows from top to bottom.
void TMP3EncodingSettingsForm::SetKeyboardOrder()
{
    setTabOrder(rbAuto, rbCBR);
    setTabOrder(rbCBR, cmbBitrate);
    setTabOrder(cmbBitrate, rbVBR);
    setTabOrder(rbVBR, cmbQuality);
    setTabOrder(cmbQuality, chkBestAlgorithms);
    setTabOrder(chkBestAlgorithms, cmbJobs);
    setTabOrder(cmbJobs, chkSplitLongFiles);
    setTabOrder(chkSplitLongFiles, cmbExistingFiles);
    setTabOrder(cmbExistingFiles, edNamePattern);
    setTabOrder(edNamePattern, cmbReplayGain);
    setTabOrder(cmbReplayGain, btnOK);
    setTabOrder(btnOK, btnCancel);
}

// Serves all three mode buttons, not only Auto: the bitrate list is enabled for CBR, the quality
// list for VBR, and neither for Auto.
void TMP3EncodingSettingsForm::rbAutoClick()
{
    SetControlEnabled(cmbBitrate, rbCBR->isChecked());
    SetControlEnabled(cmbQuality, rbVBR->isChecked());
}

// Checks the button of the mode and gives it the focus. A value without a button, such as one from
// damaged settings, leaves the group without a choice, which ReadValues later takes as "keep the
// mode".
void TMP3EncodingSettingsForm::CheckModeButton(TMP3EncodingMode mode)
{
    if (QAbstractButton* const button = FModeButtons->button(mode)) {
        button->setChecked(true);  // runs rbAutoClick
        button->setFocus();
        return;
    }
    // No mode of ours: no button is checked and both lists stay usable.
    if (QAbstractButton* const checked = FModeButtons->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for that one step and restored at once.
        FModeButtons->setExclusive(false);
        checked->setChecked(false);
        FModeButtons->setExclusive(true);
    }
    // Has to follow the unchecking above, which runs rbAutoClick and so disables both lists.
    SetControlEnabled(cmbBitrate, true);
    SetControlEnabled(cmbQuality, true);
    rbAuto->setFocus();
}

// Shows the settings without correcting them. A bitrate that is not offered, say 144, is not
// found, so the list goes blank and ReadValues hands 144 back unless another one is chosen.
void TMP3EncodingSettingsForm::LoadValues(const TEncodingSettings& settings)
{
    CheckModeButton(settings.Mode);
    cmbBitrate->setCurrentIndex(cmbBitrate->findData(settings.Bitrate));
    // The range is checked first because the quality is used directly as the row.
    cmbQuality->setCurrentIndex(IsOfferedQuality(settings.Quality) ? settings.Quality : -1);
    chkBestAlgorithms->setChecked(settings.BestAlgorithms);
    // Unlike the two lists above, this one is never left blank, as ReadValues reads its data
    // without a fallback.
    const int replayGain = cmbReplayGain->findData(settings.ReplayGain);
    cmbReplayGain->setCurrentIndex(replayGain < 0 ? 0 : replayGain);
}

// Returns the bitrate of the chosen row, or `fallback` while the list is blank.
std::int32_t TMP3EncodingSettingsForm::SelectedBitrate(std::int32_t fallback) const
{
    return cmbBitrate->currentIndex() < 0 ? fallback : cmbBitrate->currentData().toInt();
}

// The row number is the quality itself, so no item data is needed; a blank list gives `fallback`.
std::int32_t TMP3EncodingSettingsForm::SelectedQuality(std::int32_t fallback) const
{
    return cmbQuality->currentIndex() < 0 ? fallback : cmbQuality->currentIndex();
}

// Starts from `previous` and replaces only what belongs to the chosen mode. If 192 kbit/s and
// quality 2 were set before and the user picks VBR with quality 4, the result has quality 4 and
// still 192 kbit/s, ready for a later return to CBR.
TEncodingSettings TMP3EncodingSettingsForm::ReadValues(const TEncodingSettings& previous) const
{
    TEncodingSettings result = previous;
    switch (FModeButtons->checkedId()) {
    case memAuto:
        result.Mode = memAuto;
        break;
    case memCBR:
        result.Mode = memCBR;
        result.Bitrate = SelectedBitrate(previous.Bitrate);
        break;
    case memVBR:
        result.Mode = memVBR;
        result.Quality = SelectedQuality(previous.Quality);
        break;
    // checkedId() is -1 when no button is checked: mode, bitrate and quality then stay as they
    // were in `previous`.
    default:
        break;
    }
    result.BestAlgorithms = chkBestAlgorithms->isChecked();
    result.ReplayGain = TReplayGainMode(cmbReplayGain->currentData().toInt());
    return result;
}

void TMP3EncodingSettingsForm::LoadJobs(std::int32_t jobs)
{
    // Anything but 1 to KMaxJobs is read as one per core.
    cmbJobs->setValue(jobs >= 1 && jobs <= KMaxJobs ? jobs : 0);
}

// Gives 0 for "Automatic", the same stored value that LoadJobs accepts, so the setting survives a
// round trip.
std::int32_t TMP3EncodingSettingsForm::ReadJobs() const
{
    return cmbJobs->value();
}

void TMP3EncodingSettingsForm::LoadSplitLongFiles(bool split)
{
    chkSplitLongFiles->setChecked(split);
}

bool TMP3EncodingSettingsForm::ReadSplitLongFiles() const
{
    return chkSplitLongFiles->isChecked();
}

// An unknown rule for existing files selects the first item. Setting a different pattern also runs
// edNamePatternChange, so the preview and OK follow the loaded text, even when it is a pattern
// that cannot be used.
void TMP3EncodingSettingsForm::LoadNaming(const TNamingRules& naming)
{
    const int index = cmbExistingFiles->findData(naming.Existing);
    cmbExistingFiles->setCurrentIndex(index < 0 ? 0 : index);
    edNamePattern->setText(naming.Pattern);
}

TNamingRules TMP3EncodingSettingsForm::ReadNaming() const
{
    TNamingRules naming;
    // Anything but an explicit choice to skip is read as numbering, so the result is one of these
    // two values.
    naming.Existing = cmbExistingFiles->currentData().toInt() == emSkip ? emSkip : emNumber;
    // The pattern is returned exactly as typed. OK is disabled while NamePatternProblem objects to
    // it, so an accepted dialog returns one that passed that check.
    naming.Pattern = edNamePattern->text();
    return naming;
}

void TMP3EncodingSettingsForm::SetExampleFile(const TNameFields& fields)
{
    FExample = fields;
    // The pattern text has not changed, so no signal arrives; the preview has to be refreshed by
    // hand.
    edNamePatternChange();
}

// Runs at each change of the pattern and shows either the name that the example file would get or
// the reason why the pattern is refused. An empty problem text means that the pattern can be used.
void TMP3EncodingSettingsForm::edNamePatternChange()
{
    const QString pattern = edNamePattern->text();
    const QString problem = NamePatternProblem(pattern);
    // Also stops the Enter key, because a dialog does not click its default button while that is
    // disabled.
    btnOK->setEnabled(problem.isEmpty());
    lblNamePreview->setText(problem.isEmpty()
                                ? tr("Example: %1").arg(RelativeDestinationName(pattern, FExample))
                                : tr("This pattern cannot be used: %1.").arg(problem));
}

// Made-up tags for the preview, used until SetExampleFile brings those of another file. The
// function is not a member, so it names the class for tr() to look the texts up in the dialog's
// translations. Fields not set here keep their defaults.
TNameFields ExampleNameFields()
{
    TNameFields fields;
    fields.Tags.Artist = TMP3EncodingSettingsForm::tr("The Examples");
    fields.Tags.Album = TMP3EncodingSettingsForm::tr("First Light");
    fields.Tags.Title = TMP3EncodingSettingsForm::tr("Morning Song");
    fields.Tags.TrackNumber = 1;
    fields.Tags.DiscNumber = 1;
    fields.Tags.Year = 2024;
    fields.Tags.Genre = QStringLiteral("Jazz");
    fields.Name = TMP3EncodingSettingsForm::tr("01 morning song");
    return fields;
}

bool ShowEncodingSettings(TMP3EncodingMode& Mode, std::int32_t& Bitrate, std::int32_t& Quality,
                          bool& BestAlgorithms, std::int32_t& Jobs, bool& SplitLongFiles, QWidget* parent)
{
    // Callers of this form pass no naming rules or ReplayGain mode: the dialog starts with default
    // rules and measuring, and what is chosen for those two ends with this call.
    TNamingRules naming;
    TReplayGainMode replayGain = rgMeasure;
    return ShowEncodingSettings(Mode, Bitrate, Quality, BestAlgorithms, Jobs, SplitLongFiles, naming, replayGain,
                                nullptr, parent);
}

// The references are both input and output: they supply the values shown, and are written only
// after OK. Returns false on Cancel, with each of them unchanged.
bool ShowEncodingSettings(TMP3EncodingMode& Mode, std::int32_t& Bitrate, std::int32_t& Quality,
                          bool& BestAlgorithms, std::int32_t& Jobs, bool& SplitLongFiles, TNamingRules& Naming,
                          TReplayGainMode& ReplayGain, const TNameFields* example, QWidget* parent)
{
    TMP3EncodingSettingsForm form(parent);
    form.LoadNaming(Naming);
    // Without an example the form keeps the made-up one from its constructor.
    if (example)
        form.SetExampleFile(*example);
    // Filled by position, so the order here has to match the members of TEncodingSettings. The
    // same object later serves as the previous values for ReadValues.
    const TEncodingSettings current{Mode, Bitrate, Quality, BestAlgorithms, ReplayGain};
    form.LoadValues(current);
    form.LoadJobs(Jobs);
    form.LoadSplitLongFiles(SplitLongFiles);
    // exec() blocks until the dialog is closed. Closing it by Escape or the window's own button
    // counts as a rejection too.
    if (form.exec() != QDialog::Accepted)
        return false;

    const TEncodingSettings chosen = form.ReadValues(current);
    Mode = chosen.Mode;
    Bitrate = chosen.Bitrate;
    Quality = chosen.Quality;
    BestAlgorithms = chosen.BestAlgorithms;
    ReplayGain = chosen.ReplayGain;
    Jobs = form.ReadJobs();
    SplitLongFiles = form.ReadSplitLongFiles();
    Naming = form.ReadNaming();
    return true;
}
