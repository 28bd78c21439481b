#pragma once
// How the cores of a batch are shared out at its end: while files wait, each
// core takes the next file; once fewer files wait than cores are free, the
// cores no waiting file needs go to the file that starts, which the engine
// then encodes in pieces (when it is long enough for them).

// The cores a file that starts now is given: 1, or the free cores that the
// files waiting after it leave over.
int CoresForStart(int freeCores, int waitingAfter);

// Whether a file of `seconds` play time that could start now on the cores
// CoresForStart gives ends sooner when it waits for the running conversion
// that ends first (in `soonestEnd` seconds of play time) and then takes one
// core more. Encoding time is taken to follow play time, and a file is cut
// into pieces of at least `minPieceSeconds`. Only the batch's last file
// waits so; false while either time is not known (0 or less).
bool BetterAfterNextEnd(int freeCores, int waitingAfter, double seconds, double soonestEnd, double minPieceSeconds);
