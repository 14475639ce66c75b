#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace linkyard::scores {

// A table's sort key: higher scores first, and on equal scores the older (smaller) player id.
struct RankKey {
    int64_t negatedScore = 0;
    int64_t playerId = 0;
    auto operator<=>(const RankKey&) const = default;
};

// An ordered set of rank keys as a B+-tree whose inner nodes keep how many keys lie under each
// child, so the position of a key and the key at a position both take one descent. Nodes are wide
// and sit in two pools of contiguous storage, and the leaves are chained in order, so a range of
// rows costs one descent and a short walk instead of a pointer chase per row.
class RankTree {
public:
    RankTree();

    // False when the key was already there (or, for Erase, was not).
    bool Insert(const RankKey& key);
    bool Erase(const RankKey& key);

    // How many keys sort before key: its 0-based position when it is in the tree.
    int64_t CountBefore(const RankKey& key) const;
    int64_t Size() const { return _size; }

    // Walks the keys in order from a position on.
    class Cursor {
    public:
        bool Valid() const { return _leaf != kNone; }
        const RankKey& Key() const;
        void Next();

    private:
        friend class RankTree;
        Cursor(const RankTree& tree, uint32_t leaf, uint32_t slot) : _tree(&tree), _leaf(leaf), _slot(slot) {}
        const RankTree* _tree;
        uint32_t _leaf;
        uint32_t _slot;
    };
    // A cursor at the 0-based position, or an invalid one past the end.
    Cursor At(int64_t position) const;

    // Checks every ordering, count and fill rule of the tree; for tests.
    bool Consistent() const;

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint32_t kLeafSlots = 32;
    static constexpr uint32_t kInnerSlots = 32;
    // Below a quarter full a node takes keys from a neighbour or merges with it.
    static constexpr uint32_t kLeafMinimum = kLeafSlots / 4;
    static constexpr uint32_t kInnerMinimum = kInnerSlots / 4;
    static constexpr int kMaxHeight = 16;

    struct Leaf {
        uint32_t size = 0;
        uint32_t next = kNone;
        RankKey keys[kLeafSlots];
    };
    // Child i holds the keys from low[i] (exclusive of every key of child i - 1) on; low[0] is the
    // bound the parent keeps for this node.
    struct Inner {
        uint32_t size = 0;
        RankKey low[kInnerSlots];
        uint32_t child[kInnerSlots];
        uint32_t count[kInnerSlots];
    };
    struct PathStep {
        uint32_t node;
        uint32_t slot;
    };

    static uint32_t Route(const Inner& inner, const RankKey& key);
    // The leaf where key belongs, with the slot taken at each inner level on the way.
    uint32_t Descend(const RankKey& key, PathStep* path) const;
    uint32_t NewLeaf();
    uint32_t NewInner();
    // Adds (low, child, count) after the slot taken at path[depth], splitting upwards.
    void InsertChild(PathStep* path, int depth, RankKey low, uint32_t child, uint32_t count);
    void RebalanceLeaf(PathStep* path, int depth);
    void RebalanceInner(PathStep* path, int depth);
    uint32_t Total(const Inner& inner) const;
    bool ConsistentBelow(uint32_t node, int height, const RankKey* low, const RankKey* high, int64_t& count,
                         std::vector<uint32_t>& leaves) const;

    std::vector<Leaf> _leaves;
    std::vector<Inner> _inners;
    std::vector<uint32_t> _freeLeaves, _freeInners;
    uint32_t _root = 0;
    int _height = 0;  // inner levels above the leaves
    int64_t _size = 0;
};

}  // namespace linkyard::scores
