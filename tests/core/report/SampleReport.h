#pragma once
// A report of grouped lines over a record list, shared by the report tests:
// page header, column header, a group per Group with its header reprinted on
// every page and a footer with the group's sum, a summary and a page footer.

#include "core/report/Report.h"

#include <QString>
#include <vector>

struct TSampleLineRec {
    QString group;
    QString name;
    double amount;
};

// groups x rows lines: group "Skupina A" .. , names "Položka A-01" ..,
// amounts 1.25 + row + 100 * group.
std::vector<TSampleLineRec> SampleLines(int groups, int rows);

class TSampleReport {
public:
    TSampleReport(const std::vector<TSampleLineRec> &lines, double rowHeight, bool newPagePerGroup);
    TReport report{"Zoznam položiek"};
    TRecordDataset<TSampleLineRec> lines;
    TDataBand *master = nullptr;
    TReportGroup *group = nullptr;
};
