#pragma once
// How a batch shares its cores out: while files wait, each core takes the
// next file; a file that starts is cut into pieces (units of work) that any
// core takes from the same queue as whole files when cores are spare (the
// last files of a batch, one long file alone: then into more pieces than
// there are cores, so that cores that free up later take its pieces too), or
// when it is longer than a core's share of the work left (a long file among
// short ones), so that no core idles at the end of a batch.

// The units a file of `seconds` that starts now is cut into, when
// `waitingAfter` files wait after it and the work left in the batch, this
// file's included, is `workLeft` seconds of play time (as far as it is
// known): as many pieces of at least `shortestPieceSeconds` as its length
// holds, up to twice the batch's `cores`, when the free cores are more than
// the waiting files need (all that may be while its length is not known:
// the converter then makes no more than the source holds); else enough
// pieces that none is longer than a core's share of the work left; 1 when
// the converter cannot split.
int UnitsForStart(int freeCores, int waitingAfter, double seconds, double workLeft, double shortestPieceSeconds,
                  int cores, bool canSplit);
