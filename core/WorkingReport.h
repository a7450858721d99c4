#pragma once

// The working of a result as a report to hand in: the sections a teacher
// marks (the cells, the prime implicants and how they were found, the
// chart and its essential primes, the greedy pass or the exact search and
// every minimal solution, the result on a Karnaugh map), in any of the
// report formats.
#include "ReportDocument.h"
#include "Working.h"

#include <string>

namespace core {

// Up to this many chart columns the chart is a matrix of marks, in blocks
// of ChartBlockColumns; beyond it each row lists the primes that cover it,
// as a matrix that wide no longer reads.
constexpr int MaxChartMatrixColumns = 32;
constexpr int ChartBlockColumns = 16;

TReportDocument WorkingDocument(const TWorking &Working);
std::string WriteWorkingReport(const TWorking &Working, TReportFormat Format);

// "P3": how the reports name the prime of index Prime (counted from 1).
std::string PrimeName(int Prime);

}  // namespace core
