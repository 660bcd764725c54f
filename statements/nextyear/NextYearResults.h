#pragma once
// What the next year's file does not take over: the results of the closed
// year. Its cost rows with their allocations, its statements with their
// lines and the protocols of its cost allocation and of its closing are
// the closed year's; the next year computes its own. The closing rows stay,
// each of them names its year.

class TTransaction;

// In tx, on the next year's file.
void DeleteClosedYearResults(TTransaction &tx);
