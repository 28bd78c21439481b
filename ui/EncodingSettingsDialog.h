#pragma once
// The MP3 encoding settings dialog: automatic choice, constant bitrate with a
// bitrate, or variable bitrate with a quality, whether LAME uses its slowest
// and most thorough algorithms, how many files a batch converts at once,
// whether a long file may be encoded on every core at once, what a batch
// does when an MP3 file of the name exists, the pattern the MP3 files are
// named by (with the name it gives an example file), and what the MP3 files
// get of ReplayGain.

#include "batch/DestinationNames.h"
#include "engine/ConversionTypes.h"
#include "engine/EncodingSettings.h"

#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TMP3EncodingSettingsForm : public QDialog {
    Q_OBJECT

public:
    explicit TMP3EncodingSettingsForm(QWidget* parent = nullptr);

    // Shows the settings in the controls. A mode outside the three checks no
    // radio button and leaves both lists enabled; a bitrate or quality that
    // the lists do not offer selects nothing in its list.
    void LoadValues(const TEncodingSettings& settings);

    // The settings as the controls now say, starting from `previous`: the mode
    // of the checked radio button, the bitrate only with CBR and the quality
    // only with VBR, and the check box and the ReplayGain choice always. A
    // list without a selection and a mode without a checked button keep their
    // previous value.
    TEncodingSettings ReadValues(const TEncodingSettings& previous) const;

    // The number of files converted at once, as stored: 1 to 32, or 0 for
    // "Automatic" (one per processor core), which any other value shows as.
    void LoadJobs(std::int32_t jobs);
    std::int32_t ReadJobs() const;

    // "Use every core for long files".
    void LoadSplitLongFiles(bool split);
    bool ReadSplitLongFiles() const;

    // "When an MP3 file of that name exists" and "File names". A pattern
    // IsValidNamePattern refuses disables OK, and the label under the box
    // says why; otherwise it shows the name the example file gets.
    void LoadNaming(const TNamingRules& naming);
    TNamingRules ReadNaming() const;

    // The file whose name the label under the pattern shows: the first of
    // the list. Without one, made-up tags (ExampleNameFields).
    void SetExampleFile(const TNameFields& fields);

private:
    void ArrangeControls();
    void FillLists();
    void SetKeyboardOrder();
    void CheckModeButton(TMP3EncodingMode mode);
    std::int32_t SelectedBitrate(std::int32_t fallback) const;
    std::int32_t SelectedQuality(std::int32_t fallback) const;

    // Handler of all three radio buttons: each list is enabled only with its mode.
    void rbAutoClick();
    // Handler of the pattern box: the example name, or why the pattern is refused.
    void edNamePatternChange();

    QGroupBox* const GroupBox1;
    QRadioButton* const rbAuto;
    QRadioButton* const rbCBR;
    QLabel* const lblBitrate;
    QComboBox* const cmbBitrate;
    QRadioButton* const rbVBR;
    QLabel* const lblQuality;
    QComboBox* const cmbQuality;
    QCheckBox* const chkBestAlgorithms;
    QLabel* const lblJobs;
    QSpinBox* const cmbJobs;  // 0 shows "Automatic"
    QCheckBox* const chkSplitLongFiles;
    QLabel* const lblExistingFiles;
    QComboBox* const cmbExistingFiles;
    QLabel* const lblNamePattern;
    QLineEdit* const edNamePattern;
    QLabel* const lblNamePreview;
    QLabel* const lblReplayGain;
    QComboBox* const cmbReplayGain;  // item data: the TReplayGainMode
    QPushButton* const btnOK;
    QPushButton* const btnCancel;
    QButtonGroup* const FModeButtons;  // ids are the TMP3EncodingMode values
    TNameFields FExample;
};

// The made-up tags of the example name when the list has no file.
TNameFields ExampleNameFields();

// Lets the user edit the four encoding settings, the number of files
// converted at once (as stored: 0 for automatic) and whether long files use
// every core in the modal dialog. Returns
// true when the user confirmed with OK (the values may then have changed) and
// false when the dialog was cancelled or closed (the values are untouched).
bool ShowEncodingSettings(TMP3EncodingMode& Mode, std::int32_t& Bitrate, std::int32_t& Quality,
                          bool& BestAlgorithms, std::int32_t& Jobs, bool& SplitLongFiles,
                          QWidget* parent = nullptr);

// The same with the naming rules and ReplayGain too; `example` is the file
// whose name the dialog shows (nullptr: made-up tags).
bool ShowEncodingSettings(TMP3EncodingMode& Mode, std::int32_t& Bitrate, std::int32_t& Quality,
                          bool& BestAlgorithms, std::int32_t& Jobs, bool& SplitLongFiles, TNamingRules& Naming,
                          TReplayGainMode& ReplayGain, const TNameFields* example, QWidget* parent = nullptr);
