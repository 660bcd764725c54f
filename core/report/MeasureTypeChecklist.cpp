/*
 * Fills a tree list with ticked rows for one category and reads the ticks back as ids. The list
 * itself holds the ticks, and its callbacks draw each row from them.
 */
#include "core/report/MeasureTypeChecklist.h"

#include "core/ui/Colors.h"
#include "core/ui/TreeList.h"

void FillMeasureTypeChecklist(TTreeList *list, const std::vector<TMeasureTypeRec> &types, TMeasureCategory category)
{
    list->SetOnGetText([&types](const TNodeData &data, int) { return types[data.Index].Name; });
    list->SetOnGetLook([list](const TNodeData &data, int, TCellLook &look) {
        if (list->CheckState(list->FindNode(data.Kind, data.Id)) != Qt::Checked)
            look.TextColor = EndedRowColor;
    });
    // A row's colour depends on its tick, so a change of tick has to redraw it.
    QObject::connect(list, &TTreeList::NodeChecked, list, &TTreeList::Repaint);
    list->BeginUpdate();
    // Each row stores its index in the whole of types, not among the rows shown: if types 0 and 2
    // match, the second row carries 2.
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i].Category == category)
            list->AddChild(NoNode, {nkMeasureType, types[i].MeasureTypeId, static_cast<int32_t>(i)},
                           TCheckType::CheckBox, Qt::Checked);
    list->EndUpdate();
}

std::vector<int32_t> TickedMeasureTypeIds(const TTreeList &list)
{
    std::vector<int32_t> ids;
    for (TTreeNode node = list.First(); node != NoNode; node = list.Next(node))
        if (list.CheckState(node) == Qt::Checked)
            ids.push_back(list.Data(node).Id);
    return ids;
}
