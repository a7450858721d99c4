#include "SmallSetCover.h"

#include "GraphMatching.h"

#include <algorithm>
#include <vector>

namespace core {
namespace {

// The most nodes a search for the most blocks of three apart may take.
constexpr int PackingWork = 256;

class TBlockSearch {
public:
    TBlockSearch(const std::vector<CellSet> &Adjacent, const std::vector<CellSet> &Triples, int Saving, int Work)
        : FAdjacent(Adjacent), FTriples(Triples), FSaving(Saving), FWork(Work) {}

    // Below a choice of blocks of three that saved Saved and left Free, the
    // blocks from Next on: whether any reaches the saving sought.
    TSmallCoverAnswer Search(std::size_t Next, const CellSet &Free, int Saved, TMates Mates) {
        if (FWork-- == 0)
            return TSmallCoverAnswer::scUnknown;
        const int matched = MaximumMatching(FAdjacent, Free, Mates);
        if (Saved + matched >= FSaving)
            return TSmallCoverAnswer::scFound;
        if (Saved + matched + MostByThrees(Next, Free, Mates) < FSaving)
            return TSmallCoverAnswer::scNone;
        TSmallCoverAnswer answer = TSmallCoverAnswer::scNone;
        for (std::size_t t = Next; t < FTriples.size(); ++t) {
            if (!Within(FTriples[t], Free))
                continue;
            const TSmallCoverAnswer below = Search(t + 1, Free & ~FTriples[t], Saved + 2, Mates);
            if (below == TSmallCoverAnswer::scFound)
                return below;
            if (below == TSmallCoverAnswer::scUnknown)
                answer = below;
            if (FWork <= 0)
                return TSmallCoverAnswer::scUnknown;
        }
        return answer;
    }

private:
    // How much more than the matching blocks of three from Next on can save
    // in Free, at most. With D the rows some maximum matching leaves
    // unmatched and A their other neighbours, the Tutte-Berge bound for the
    // rows blocks leave, taking A out, gives twice the saving at most
    //   twice the matching + the blocks - the rows of A they take
    //   + the odd parts of Free less A that they leave even
    //   - the even ones they leave odd.
    // The rows of a block not in A lie in one part (they share a set), so
    // only blocks clear of A can gain: in each part, with at most M such
    // blocks apart, M rounded up to even in an odd part, down in an even one.
    int MostByThrees(std::size_t Next, const CellSet &Free, const TMates &Mates) const {
        const CellSet unmatchable = UnmatchableVertices(FAdjacent, Free, Mates);
        CellSet barrier;
        ForEachRow(unmatchable, [&](int v) { barrier |= FAdjacent[v]; });
        barrier = barrier & Free & ~unmatchable;
        std::vector<CellSet> clear;  // blocks of three left, clear of A
        CellSet seeds;               // and their rows
        for (std::size_t t = Next; t < FTriples.size(); ++t) {
            if (Within(FTriples[t], Free) && (FTriples[t] & barrier).Empty()) {
                clear.push_back(FTriples[t]);
                seeds |= FTriples[t];
            }
        }
        // Parts without such blocks gain nothing: only those with one are
        // grown, each from its lowest row, through neighbours.
        int twice = 0;
        CellSet left = Free & ~barrier;
        while (!(seeds & left).Empty()) {
            CellSet part, frontier;
            frontier.Add(LowestRow(seeds & left));
            while (!frontier.Empty()) {
                part |= frontier;
                CellSet next;
                ForEachRow(frontier, [&](int v) { next |= FAdjacent[v]; });
                frontier = next & left & ~part;
            }
            left = left & ~part;
            std::vector<CellSet> inPart;
            for (const CellSet &t : clear) {
                if (!(t & part).Empty())
                    inPart.push_back(t);
            }
            const int apart = MostApart(inPart);
            twice += RowsIn(part) % 2 == 1 ? apart + apart % 2 : apart - apart % 2;
        }
        return twice / 2;
    }

    // The most sets of Sets that are pairwise disjoint: a search on the
    // lowest row they reach, which one of them takes or none does. Past
    // PackingWork nodes, the rows they reach over three bounds it instead.
    static int MostApart(const std::vector<CellSet> &Sets) {
        int work = PackingWork, best = 0;
        CellSet reach;
        for (const CellSet &set : Sets)
            reach |= set;
        if (!Packing(Sets, reach, 0, best, work))
            return std::max(best, RowsIn(reach) / 3);
        return best;
    }

    // Packs sets within Open below Taken sets already packed; false when out
    // of work.
    static bool Packing(const std::vector<CellSet> &Sets, const CellSet &Open, int Taken, int &Best, int &Work) {
        if (--Work < 0)
            return false;
        CellSet reach;
        for (const CellSet &set : Sets) {
            if (Within(set, Open))
                reach |= set;
        }
        Best = std::max(Best, Taken);
        if (Taken + RowsIn(reach) / 3 <= Best)
            return true;
        const int row = LowestRow(reach);
        for (const CellSet &set : Sets) {
            if (set.Has(row) && Within(set, Open) && !Packing(Sets, Open & ~set, Taken + 1, Best, Work))
                return false;
        }
        CellSet without = Open;
        without.Remove(row);
        return Packing(Sets, without, Taken, Best, Work);
    }

    const std::vector<CellSet> &FAdjacent;
    const std::vector<CellSet> &FTriples;
    const int FSaving;
    int FWork;
};

}  // namespace

TSmallCoverAnswer CoverBySmallSets(const CellSet &Rows, const std::vector<CellSet> &Adjacent,
                                   const std::vector<CellSet> &Triples, int Sets, int Work) {
    const int saving = RowsIn(Rows) - Sets;
    if (saving <= 0)
        return TSmallCoverAnswer::scFound;  // a set for each row
    TMates mates;
    mates.fill(-1);
    return TBlockSearch(Adjacent, Triples, saving, Work).Search(0, Rows, 0, mates);
}

}  // namespace core
