#pragma once
// Lookups in the record lists that the agendas keep in memory. Every list is
// scanned from its start in its own order. A copy-out lookup fills its out
// record with the match, or with the table's missing record: a default
// record whose key is 0, or -1 where callers test for -1.

#include "db/FixedRows.h"
#include "db/Nulls.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The key field of a record type: specialised beside the record's lookups.
template <class TRec> struct TRecordKey;

template <class TRec> int32_t RecordId(const TRec &rec)
{
    return rec.*TRecordKey<TRec>::Id;
}

// The first or the last record that matches; nullptr when none does.
template <class TList, class TPred> const typename TList::value_type *FindFirst(const TList &list, TPred match)
{
    const auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}

template <class TList, class TPred> const typename TList::value_type *FindLast(const TList &list, TPred match)
{
    const auto it = std::find_if(list.rbegin(), list.rend(), match);
    return it == list.rend() ? nullptr : &*it;
}

// Copy-out: the first or last match, else a default record that setMissing
// marks as missing.
template <class TList, class TPred, class TSetMissing>
void CopyFirstOr(const TList &list, typename TList::value_type &out, TPred match, TSetMissing setMissing)
{
    if (const auto *found = FindFirst(list, match)) {
        out = *found;
        return;
    }
    out = typename TList::value_type{};
    setMissing(out);
}

template <class TList, class TPred, class TSetMissing>
void CopyLastOr(const TList &list, typename TList::value_type &out, TPred match, TSetMissing setMissing)
{
    if (const auto *found = FindLast(list, match)) {
        out = *found;
        return;
    }
    out = typename TList::value_type{};
    setMissing(out);
}

// The first record whose key field holds the id; else a default record whose
// key field holds missingKey.
template <class TList>
void FindByKey(const TList &list, typename TList::value_type &out, int32_t TList::value_type::*key, int32_t id,
               int32_t missingKey)
{
    CopyFirstOr(
        list, out, [&](const auto &r) { return r.*key == id; }, [&](auto &r) { r.*key = missingKey; });
}

// The highest value of a field over the matching records; 0 when none.
template <class TList, class TPred, class TValue> int32_t MaxOf(const TList &list, TPred match, TValue value)
{
    int32_t top = 0;
    for (const auto &r : list)
        if (match(r))
            top = std::max(top, value(r));
    return top;
}

// The missing record of a lookup: default values with the key set.
template <class TRec> TRec MissingRecord(int32_t key)
{
    TRec rec{};
    rec.*TRecordKey<TRec>::Id = key;
    return rec;
}

// Copy-out: the match, else the missing record with the given key.
template <class TRec, class TPred>
void CopyFirst(const std::vector<TRec> &list, TRec &out, int32_t missingKey, TPred match)
{
    const TRec *found = FindFirst(list, match);
    out = found ? *found : MissingRecord<TRec>(missingKey);
}

template <class TRec, class TPred>
void CopyLast(const std::vector<TRec> &list, TRec &out, int32_t missingKey, TPred match)
{
    const TRec *found = FindLast(list, match);
    out = found ? *found : MissingRecord<TRec>(missingKey);
}

// The record of that id; a missing record with key 0 (or missingKey).
template <class TRec> void FindById(int32_t id, const std::vector<TRec> &list, TRec &out, int32_t missingKey = 0)
{
    CopyFirst(list, out, missingKey, [id](const TRec &r) { return RecordId(r) == id; });
}

// Position of the first record with that id; -1 when none.
template <class TRec> int IndexOfId(int32_t id, const std::vector<TRec> &list)
{
    const auto it = std::find_if(list.begin(), list.end(), [id](const TRec &r) { return RecordId(r) == id; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <class TRec> bool ListHasId(int32_t id, const std::vector<TRec> &list)
{
    return IndexOfId(id, list) >= 0;
}

// The records of a list by id, for many lookups in it (the rows of a tree):
// indexed again after every reading of the list; the first record of an id
// counts; nullptr for an id the list lacks.
template <class TRec> class TRecordIndex {
public:
    void Index(const std::vector<TRec> &list)
    {
        FList = &list;
        FPositions.clear();
        for (size_t i = 0; i < list.size(); ++i)
            FPositions.emplace(RecordId(list[i]), i);
    }
    const TRec *Find(int32_t id) const
    {
        const auto found = FPositions.find(id);
        return found == FPositions.end() ? nullptr : &(*FList)[found->second];
    }

private:
    const std::vector<TRec> *FList = nullptr;
    std::unordered_map<int32_t, size_t> FPositions;
};

// Releases every record of the list and empties it.
template <class TList> void FreeRecordList(TList &list)
{
    list.clear();
}

// The kinds of money accounts a book entry can name.
inline bool IsBankAccountId(int32_t bankAccountId)
{
    return bankAccountId > 0;
}
inline bool IsCashDeskId(int32_t bankAccountId)
{
    return bankAccountId == baCashDesk;
}
inline bool IsTransitAccountId(int32_t bankAccountId)
{
    return bankAccountId == baTransit;
}
inline bool IsInternalAccountId(int32_t bankAccountId)
{
    return bankAccountId == baInternalVouchers;
}
