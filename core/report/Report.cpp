/*
 * Builds a report's tree of bands and looks things up in it. The Add methods pass every band to
 * Own, which keeps it in FBands, and link it by plain pointers to its master, data band, parent or
 * group, so a band lives as long as the report. Datasets are only pointed to and must stay alive
 * while the report uses them. Once bands, variables and sums are in place, Prepare hands the
 * report to TReportEngine and shows the result to the shared check.
 */
#include "core/report/Report.h"

#include "core/report/ReportEngine.h"

#include <stdexcept>

TReport::TReport(QString name) : name(std::move(name)) {}

TReport::~TReport() = default;

TReportBand &TReport::Own(std::unique_ptr<TReportBand> band)
{
    // The reference is taken before the move; it refers to the band itself, so it stays valid when
    // FBands grows.
    TReportBand &ref = *band;
    FBands.push_back(std::move(band));
    return ref;
}

TReportBand &TReport::AddBand(TBandKind kind, const QString &name, double height)
{
    switch (kind) {
    case TBandKind::ReportTitle:
    case TBandKind::PageHeader:
    case TBandKind::ColumnHeader:
    case TBandKind::ColumnFooter:
    case TBandKind::Summary:
    case TBandKind::PageFooter:
        // PageBand returns the first band of a kind, so a second one could never be reached
        // through it.
        if (PageBand(kind))
            throw std::logic_error("report band kind added twice");
        return Own(std::make_unique<TReportBand>(kind, name, height));
    default:
        throw std::logic_error("data, group, data header/footer and child bands belong to another band");
    }
}

TDataBand &TReport::AddMasterData(const QString &name, double height, TReportDataset &dataset)
{
    // Own returns the very object made here, so the cast down to TDataBand holds.
    auto &band =
        static_cast<TDataBand &>(Own(std::make_unique<TDataBand>(TBandKind::MasterData, name, height, dataset)));
    FMasters.push_back(&band);
    // Datasets are found by name: a later one of the same name replaces this one in Dataset(),
    // though the band keeps its own pointer.
    FDatasets[dataset.Name()] = &dataset;
    return band;
}

TDataBand &TReport::AddDetailData(TDataBand &master, const QString &name, double height, TReportDataset &dataset)
{
    auto &band =
        static_cast<TDataBand &>(Own(std::make_unique<TDataBand>(TBandKind::DetailData, name, height, dataset)));
    master.details.push_back(&band);
    FDatasets[dataset.Name()] = &dataset;
    return band;
}

TReportBand &TReport::AddDataHeader(TDataBand &data, const QString &name, double height)
{
    data.header = &Own(std::make_unique<TReportBand>(TBandKind::DataHeader, name, height));
    return *data.header;
}

TReportBand &TReport::AddDataFooter(TDataBand &data, const QString &name, double height)
{
    data.footer = &Own(std::make_unique<TReportBand>(TBandKind::DataFooter, name, height));
    return *data.footer;
}

TReportBand &TReport::AddChild(TReportBand &parent, const QString &name, double height)
{
    if (parent.child)
        throw std::logic_error("report band has a child already");
    parent.child = &Own(std::make_unique<TReportBand>(TBandKind::Child, name, height));
    return *parent.child;
}

TReportGroup &TReport::AddGroup(TDataBand &data, const QString &headerName, double headerHeight,
                                const QString &conditionField, const QString &footerName, double footerHeight)
{
    TReportGroup group;
    group.header = &Own(std::make_unique<TReportBand>(TBandKind::GroupHeader, headerName, headerHeight));
    if (!footerName.isEmpty())
        group.footer = &Own(std::make_unique<TReportBand>(TBandKind::GroupFooter, footerName, footerHeight));
    group.conditionField = conditionField;
    data.groups.push_back(std::move(group));
    // A deque leaves its elements in place on push_back, so this reference, and a resetGroup
    // pointer made from it, survive further AddGroup calls.
    return data.groups.back();
}

void TReport::AddDataset(TReportDataset &dataset)
{
    FDatasets[dataset.Name()] = &dataset;
    FFreeDatasets.push_back(&dataset);
}

void TReport::AddSum(const QString &variable, TDataBand &band, const QString &field, const TReportGroup *resetGroup)
{
    TReportDataset *dataset = band.dataset;
    AddSum(
        variable, band,
        [dataset, field] {
            // Read when the sum asks, from the row then current; a value that is no number counts
            // as 0.
            double number = 0;
            return ReportNumber(dataset->Value(field), &number) ? number : 0.0;
        },
        resetGroup);
}

void TReport::AddSum(const QString &variable, TDataBand &band, std::function<double()> value,
                     const TReportGroup *resetGroup)
{
    FSums.push_back({variable, &band, std::move(value), resetGroup});
    // Variable finds the sum at 0 before any row is added, and getValue is not asked for that
    // name.
    FVariables[variable] = 0.0;
}

QVariant TReport::Variable(const QString &name) const
{
    const auto it = FVariables.find(name);
    if (it != FVariables.end())
        return it->second;
    return getValue ? getValue(name) : QVariant();
}

TReportBand *TReport::Band(const QString &name) const
{
    for (const auto &band : FBands)
        if (band->Name() == name)
            return band.get();
    return nullptr;
}

TReportBand *TReport::PageBand(TBandKind kind) const
{
    for (const auto &band : FBands)
        if (band->Kind() == kind)
            return band.get();
    return nullptr;
}

TReportObject *TReport::FindObject(const QString &name) const
{
    for (const auto &band : FBands)
        if (TReportObject *object = band->Find(name))
            return object;
    return nullptr;
}

TReportDataset *TReport::Dataset(const QString &name) const
{
    const auto it = FDatasets.find(name);
    return it == FDatasets.end() ? nullptr : it->second;
}

TPreparedReport TReport::Prepare()
{
    TPreparedReport out = TReportEngine(*this).Run();
    if (const TPreparedCheck &check = PreparedCheck())
        check(*this, out);
    return out;
}

TReport::TPreparedCheck &TReport::PreparedCheck()
{
    // One check for all reports; callers set it through the reference, and while it is empty
    // Prepare skips it.
    static TPreparedCheck check;
    return check;
}
