#pragma once
// The populated year whose deep pages the tool damages: 2,000 flats (20
// entrances of 100) with their owners, a meter each with its readings,
// three services with every owner's plan of monthly advances, a year of
// advance payments split by service, and the association's logo and stamp
// as pictures large enough to fill pages of their own. So data pages,
// pointer pages, index roots, B-trees of several levels, blob pages,
// generators and more than one transaction inventory page hold real data.

#include <QString>

// Makes the year at path (a closed file of the engine's, written by this
// process's engine); throws TDbError or std::runtime_error when it fails.
void MakePopulatedYear(const QString &path);
