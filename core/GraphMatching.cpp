#include "GraphMatching.h"

namespace core {
namespace {

// One search for an augmenting path from an unmatched root: a tree of
// alternating paths grown breadth first, each blossom met contracted to its
// base, so that Base[v] is the vertex v's blossom is known by.
class TPathSearch {
public:
    TPathSearch(const std::vector<CellSet> &Adjacent, const CellSet &Vertices, TMates &Mates)
        : FAdjacent(Adjacent), FVertices(Vertices), FMates(Mates) {}

    // The unmatched vertex the path from Root ends at, its way back in
    // Parent; -1 where Root has none.
    int FindPath(int Root) {
        FParent.fill(-1);
        ForEachRow(FVertices, [&](int v) { FBase[v] = v; });
        FOuter = {};
        FOuter.Add(Root);
        int head = 0, tail = 0;
        FQueue[tail++] = Root;
        while (head < tail) {
            const int v = FQueue[head++];
            const CellSet next = FAdjacent[v] & FVertices;
            for (int word = 0; word < 4; ++word) {
                for (std::uint64_t bits = next.w[word]; bits != 0; bits &= bits - 1) {
                    const int to = word * 64 + std::countr_zero(bits);
                    if (FBase[v] == FBase[to] || FMates[v] == to)
                        continue;
                    if (to == Root || (FMates[to] >= 0 && FParent[FMates[to]] >= 0)) {
                        // Both ends outer: an odd cycle, shrunk to its base.
                        const int base = CommonBase(v, to);
                        CellSet blossom;
                        MarkPath(v, base, to, blossom);
                        MarkPath(to, base, v, blossom);
                        ForEachRow(FVertices, [&](int u) {
                            if (blossom.Has(FBase[u])) {
                                FBase[u] = base;
                                if (!FOuter.Has(u)) {
                                    FOuter.Add(u);
                                    FQueue[tail++] = u;
                                }
                            }
                        });
                    } else if (FParent[to] < 0) {
                        FParent[to] = v;
                        if (FMates[to] < 0)
                            return to;
                        FOuter.Add(FMates[to]);
                        FQueue[tail++] = FMates[to];
                    }
                }
            }
        }
        return -1;
    }

    // Flips the path found, ending at End: one more matched edge.
    void Augment(int End) {
        while (End >= 0) {
            const int parent = FParent[End];
            const int next = FMates[parent];
            FMates[End] = parent;
            FMates[parent] = End;
            End = next;
        }
    }

    // The outer vertices of the last search: those it reached by paths of
    // even length from its root, blossoms included.
    const CellSet &Outer() const { return FOuter; }

private:
    // The base of the smallest blossom holding both A and B: the first base
    // on B's way to the root that A's way passes too.
    int CommonBase(int A, int B) const {
        CellSet seen;
        for (;;) {
            A = FBase[A];
            seen.Add(A);
            if (FMates[A] < 0)
                break;
            A = FParent[FMates[A]];
        }
        for (;;) {
            B = FBase[B];
            if (seen.Has(B))
                return B;
            B = FParent[FMates[B]];
        }
    }

    // The blossom's vertices on V's way down to Base, their parents turned
    // so that each path through the blossom can be followed back to Base.
    void MarkPath(int V, int Base, int Child, CellSet &Blossom) {
        while (FBase[V] != Base) {
            Blossom.Add(FBase[V]);
            Blossom.Add(FBase[FMates[V]]);
            FParent[V] = Child;
            Child = FMates[V];
            V = FParent[FMates[V]];
        }
    }

    const std::vector<CellSet> &FAdjacent;
    const CellSet &FVertices;
    TMates &FMates;
    TMates FParent{}, FBase{};
    std::array<int, 256> FQueue{};
    CellSet FOuter;  // the tree's outer vertices, blossoms included
};

}  // namespace

int MaximumMatching(const std::vector<CellSet> &Adjacent, const CellSet &Vertices, TMates &Mates) {
    // Mates that left the vertices, or a half of an edge, leave their
    // vertex unmatched.
    ForEachRow(Vertices, [&](int v) {
        const int mate = Mates[v];
        if (mate >= 0 && (!Vertices.Has(mate) || Mates[mate] != v || !Adjacent[v].Has(mate)))
            Mates[v] = -1;
    });
    // An unmatched neighbour first, then the search. No augmenting path
    // from a vertex now means none later: one pass over them does.
    TPathSearch search(Adjacent, Vertices, Mates);
    ForEachRow(Vertices, [&](int v) {
        if (Mates[v] >= 0)
            return;
        const CellSet neighbours = Adjacent[v] & Vertices;
        if (neighbours.Empty())
            return;  // unmatched in every matching
        int partner = -1;
        ForEachRow(neighbours, [&](int u) {
            if (partner < 0 && Mates[u] < 0 && u != v)
                partner = u;
        });
        if (partner >= 0) {
            Mates[v] = partner;
            Mates[partner] = v;
        } else if (const int end = search.FindPath(v); end >= 0) {
            search.Augment(end);
        }
    });
    int size = 0;
    ForEachRow(Vertices, [&](int v) { size += Mates[v] >= 0 ? 1 : 0; });
    return size / 2;
}

CellSet UnmatchableVertices(const std::vector<CellSet> &Adjacent, const CellSet &Vertices, const TMates &Mates) {
    TMates mates = Mates;  // the searches only read it: none finds a path
    TPathSearch search(Adjacent, Vertices, mates);
    CellSet unmatchable;
    ForEachRow(Vertices, [&](int v) {
        if (Mates[v] >= 0)
            return;
        unmatchable.Add(v);
        if (!(Adjacent[v] & Vertices).Empty()) {
            search.FindPath(v);  // finds none: the matching is maximum
            unmatchable |= search.Outer();
        }
    });
    return unmatchable;
}

}  // namespace core
