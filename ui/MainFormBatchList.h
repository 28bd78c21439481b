#pragma once
// The convert command over the main window's file list.

#include "ui/ConvertCommand.h"

class TMainForm;

// Converts the files of the window's list with its engine, output-folder
// choice and number of files at once, and reports the outcome (the Convert
// button). The output-folder box shows the absolute folder once the batch
// starts with it.
TBatchOutcome ConvertListedFiles(TMainForm& window);
