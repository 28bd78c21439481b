#pragma once
// How a batch shares its cores out: while files wait, each core takes the
// next file; once fewer files wait than cores are free, the file that starts
// is cut into pieces (units of work) that any core takes from the same queue
// as whole files, so that the last files of a batch, or one long file alone,
// keep every core busy to the end.

// The units a file that starts now is cut into: 1 while the files waiting
// after it need the free cores, or when the converter cannot split; else as
// many pieces of at least `shortestPieceSeconds` as its play time holds (as
// many as may be while that is not known: the converter then makes no more
// than the source holds), up to twice the batch's `cores`, so that cores
// that free up later take pieces of it too.
int UnitsForStart(int freeCores, int waitingAfter, double seconds, double shortestPieceSeconds, int cores,
                  bool canSplit);
