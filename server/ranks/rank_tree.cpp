/*
 * Keeps keys sorted in leaves under inner nodes that hold a lower bound and a key count per child.
 * Insert and Erase descend once, recording the slot taken at each level, then adjust the counts on
 * that path and walk back up it when a node splits or runs low. CountBefore adds up the counts
 * left of its descent, and At subtracts them to go the other way. Nodes are named by pool index;
 * the depth against _height tells whether an index means a leaf or an inner node.
 */
#include "server/ranks/rank_tree.h"

#include <algorithm>
#include <cstring>

namespace linkyard::scores {
namespace {

// The parallel arrays of two nodes of one kind, so that moving entries is written once.
template <class Node, class F>
void EachArray(Node& a, Node& b, F&& f) {
    // An array added to either node type must be listed here, or moves would leave it behind.
    if constexpr (requires { a.keys; }) {
        f(a.keys, b.keys);
    } else {
        f(a.low, b.low);
        f(a.child, b.child);
        f(a.count, b.count);
    }
}

// Moves n entries from src (from on) to dst (at on); src and dst may be the same node.
template <class Node>
void MoveEntries(Node& dst, uint32_t at, Node& src, uint32_t from, uint32_t n) {
    // memmove, because the ranges overlap when a gap opens or closes within one node. The caller
    // adjusts the sizes.
    EachArray(dst, src, [&](auto* to, auto* in) { std::memmove(to + at, in + from, n * sizeof(*to)); });
}

template <class Node>
void OpenGap(Node& node, uint32_t at) {
    // The node must have a free slot. The entry at the gap is stale until the caller fills it.
    MoveEntries(node, at + 1, node, at, node.size - at);
    ++node.size;
}

template <class Node>
void CloseGap(Node& node, uint32_t at) {
    MoveEntries(node, at, node, at + 1, node.size - at - 1);
    --node.size;
}

// Evens out two neighbours, or moves all of b into a when both fit in one node; true when merged.
template <class Node>
bool MergeOrShare(Node& a, Node& b, uint32_t slots) {
    if (a.size + b.size <= slots) {
        MoveEntries(a, a.size, b, 0, b.size);
        a.size += b.size;
        b.size = 0;
        return true;
    }
    // With 7 and 30 entries in 32 slots, total is 37 and left is 18, so 11 move into a and b keeps
    // 19. The caller then updates the parent's bound and counts.
    const uint32_t total = a.size + b.size, left = total / 2;
    if (a.size > left) {
        const uint32_t moved = a.size - left;
        // b shifts up first to make room; copying before that would overwrite its own first
        // entries.
        MoveEntries(b, moved, b, 0, b.size);
        MoveEntries(b, 0, a, left, moved);
    } else {
        const uint32_t moved = left - a.size;
        MoveEntries(a, a.size, b, 0, moved);
        MoveEntries(b, 0, b, moved, b.size - moved);
    }
    a.size = left;
    b.size = total - left;
    return false;
}

template <class Node>
uint32_t Allocate(std::vector<Node>& pool, std::vector<uint32_t>& free) {
    if (free.empty()) {
        pool.emplace_back();
        return static_cast<uint32_t>(pool.size() - 1);
    }
    const uint32_t index = free.back();
    free.pop_back();
    // A reused node still holds its old size and contents.
    pool[index] = Node{};
    return index;
}

}  // namespace

RankTree::RankTree() { _root = NewLeaf(); }

uint32_t RankTree::NewLeaf() { return Allocate(_leaves, _freeLeaves); }
uint32_t RankTree::NewInner() { return Allocate(_inners, _freeInners); }

uint32_t RankTree::Route(const Inner& inner, const RankKey& key) {
    // low[0] is left out, so a key below low[1] goes to child 0. If low[1] were 10 and low[2] 20,
    // key 10 would stop the search at index 2 and give slot 1: a bound belongs to the child it
    // opens.
    return static_cast<uint32_t>(std::upper_bound(inner.low + 1, inner.low + inner.size, key) - inner.low -
                                 1);
}

uint32_t RankTree::Total(const Inner& inner) const {
    uint32_t total = 0;
    for (uint32_t i = 0; i < inner.size; ++i) total += inner.count[i];
    return total;
}

uint32_t RankTree::Descend(const RankKey& key, PathStep* path) const {
    uint32_t node = _root;
    for (int depth = 0; depth < _height; ++depth) {
        const Inner& inner = _inners[node];
        path[depth] = {node, Route(inner, key)};
        node = inner.child[path[depth].slot];
    }
    return node;
}

bool RankTree::Insert(const RankKey& key) {
    // Inner nodes below the root keep at least 8 children, so 16 inner levels would need more
    // leaves than a uint32_t can index.
    PathStep path[kMaxHeight];
    const uint32_t node = Descend(key, path);
    Leaf* leaf = &_leaves[node];
    const uint32_t at =
        static_cast<uint32_t>(std::lower_bound(leaf->keys, leaf->keys + leaf->size, key) - leaf->keys);
    if (at < leaf->size && leaf->keys[at] == key) return false;
    // Comes after the duplicate check, since a rejected key must leave the counts alone.
    for (int depth = 0; depth < _height; ++depth) ++_inners[path[depth].node].count[path[depth].slot];
    ++_size;
    if (leaf->size < kLeafSlots) {
        OpenGap(*leaf, at);
        leaf->keys[at] = key;
        return true;
    }
    const uint32_t rightIndex = NewLeaf();
    // NewLeaf may have grown the pool and moved the leaves, so the pointer is taken again.
    leaf = &_leaves[node];
    Leaf& right = _leaves[rightIndex];
    constexpr uint32_t half = kLeafSlots / 2;
    MoveEntries(right, 0, *leaf, half, kLeafSlots - half);
    right.size = kLeafSlots - half;
    leaf->size = half;
    right.next = leaf->next;
    leaf->next = rightIndex;
    // Position 16 goes to the end of the left leaf, position 20 to slot 4 of the right one. The
    // right leaf's first key is thus an existing key, not the new one.
    Leaf& target = at <= half ? *leaf : right;
    const uint32_t targetAt = at <= half ? at : at - half;
    OpenGap(target, targetAt);
    target.keys[targetAt] = key;
    if (_height == 0) {
        const uint32_t root = NewInner();
        Inner& inner = _inners[root];
        inner.size = 2;
        inner.child[0] = node;
        inner.count[0] = _leaves[node].size;
        inner.low[1] = _leaves[rightIndex].keys[0];
        inner.child[1] = rightIndex;
        inner.count[1] = _leaves[rightIndex].size;
        _root = root;
        _height = 1;
        return true;
    }
    // Must precede InsertChild, which can shift or move the parent's entries and make the recorded
    // slot stale. Counts higher up already include the new key, and the split does not change
    // their sums.
    _inners[path[_height - 1].node].count[path[_height - 1].slot] = _leaves[node].size;
    InsertChild(path, _height - 1, _leaves[rightIndex].keys[0], rightIndex, _leaves[rightIndex].size);
    return true;
}

// By value: low may point into a pool that the split below grows.
void RankTree::InsertChild(PathStep* path, int depth, RankKey low, uint32_t child, uint32_t count) {
    const uint32_t nodeIndex = path[depth].node;
    // At least 1, so a new child never displaces low[0], the bound this node shares with its
    // parent.
    const uint32_t at = path[depth].slot + 1;
    auto place = [&](Inner& inner, uint32_t slot) {
        OpenGap(inner, slot);
        inner.low[slot] = low;
        inner.child[slot] = child;
        inner.count[slot] = count;
    };
    if (_inners[nodeIndex].size < kInnerSlots) return place(_inners[nodeIndex], at);
    const uint32_t rightIndex = NewInner();
    // References are taken after NewInner, which may move the pool; for the same reason the root
    // case below goes back to indices.
    Inner& node = _inners[nodeIndex];
    Inner& right = _inners[rightIndex];
    constexpr uint32_t half = kInnerSlots / 2;
    MoveEntries(right, 0, node, half, kInnerSlots - half);
    right.size = kInnerSlots - half;
    node.size = half;
    // When at equals half, the child is appended to the left node, so the right node's low[0]
    // remains an existing bound, ready to be passed up.
    if (at <= half)
        place(node, at);
    else
        place(right, at - half);
    if (depth == 0) {
        const uint32_t root = NewInner();
        Inner& inner = _inners[root];
        inner.size = 2;
        inner.low[0] = _inners[nodeIndex].low[0];
        inner.child[0] = nodeIndex;
        inner.count[0] = Total(_inners[nodeIndex]);
        inner.low[1] = _inners[rightIndex].low[0];
        inner.child[1] = rightIndex;
        inner.count[1] = Total(_inners[rightIndex]);
        _root = root;
        ++_height;
        return;
    }
    _inners[path[depth - 1].node].count[path[depth - 1].slot] = Total(_inners[nodeIndex]);
    InsertChild(path, depth - 1, _inners[rightIndex].low[0], rightIndex, Total(_inners[rightIndex]));
}

bool RankTree::Erase(const RankKey& key) {
    PathStep path[kMaxHeight];
    const uint32_t node = Descend(key, path);
    Leaf& leaf = _leaves[node];
    const uint32_t at =
        static_cast<uint32_t>(std::lower_bound(leaf.keys, leaf.keys + leaf.size, key) - leaf.keys);
    if (at == leaf.size || leaf.keys[at] != key) return false;
    for (int depth = 0; depth < _height; ++depth) --_inners[path[depth].node].count[path[depth].slot];
    --_size;
    CloseGap(leaf, at);
    // A root leaf has no neighbour to draw on and may shrink to nothing.
    if (_height > 0 && leaf.size < kLeafMinimum) RebalanceLeaf(path, _height - 1);
    return true;
}

// The leaf under path[depth] has too few keys: it shares with or merges into a neighbour.
void RankTree::RebalanceLeaf(PathStep* path, int depth) {
    Inner& parent = _inners[path[depth].node];
    // Pairs with the right neighbour, or with the left one for the last child: slot 3 of 4 gives
    // left = 2. The parent has at least two children, so slot - 1 cannot wrap below 0.
    const uint32_t left = path[depth].slot + 1 < parent.size ? path[depth].slot : path[depth].slot - 1;
    const uint32_t rightIndex = parent.child[left + 1];
    Leaf& a = _leaves[parent.child[left]];
    Leaf& b = _leaves[rightIndex];
    if (!MergeOrShare(a, b, kLeafSlots)) {
        // Sharing moved the boundary between the two leaves. Their sum is the same, so counts
        // higher up still hold.
        parent.low[left + 1] = b.keys[0];
        parent.count[left] = a.size;
        parent.count[left + 1] = b.size;
        return;
    }
    // b leaves the chain before its index is offered for reuse.
    a.next = b.next;
    parent.count[left] += parent.count[left + 1];
    CloseGap(parent, left + 1);
    _freeLeaves.push_back(rightIndex);
    RebalanceInner(path, depth);
}

// The inner node at path[depth] lost a child: it collapses (as the root), shares or merges.
void RankTree::RebalanceInner(PathStep* path, int depth) {
    const uint32_t nodeIndex = path[depth].node;
    if (depth == 0) {
        if (_inners[nodeIndex].size > 1) return;
        // The single child takes over as root; it is a leaf when _height drops to 0.
        _root = _inners[nodeIndex].child[0];
        --_height;
        _freeInners.push_back(nodeIndex);
        return;
    }
    if (_inners[nodeIndex].size >= kInnerMinimum) return;
    Inner& parent = _inners[path[depth - 1].node];
    const uint32_t slot = path[depth - 1].slot;
    const uint32_t left = slot + 1 < parent.size ? slot : slot - 1;
    const uint32_t rightIndex = parent.child[left + 1];
    Inner& a = _inners[parent.child[left]];
    Inner& b = _inners[rightIndex];
    if (!MergeOrShare(a, b, kInnerSlots)) {
        // low[0] travels with the moved entries, so b already carries its new lower bound.
        parent.low[left + 1] = b.low[0];
        parent.count[left] = Total(a);
        parent.count[left + 1] = Total(b);
        return;
    }
    parent.count[left] += parent.count[left + 1];
    CloseGap(parent, left + 1);
    _freeInners.push_back(rightIndex);
    // The parent lost a child too, so the same check repeats one level up and ends at the root at
    // the latest.
    RebalanceInner(path, depth - 1);
}

int64_t RankTree::CountBefore(const RankKey& key) const {
    int64_t before = 0;
    uint32_t node = _root;
    for (int depth = 0; depth < _height; ++depth) {
        const Inner& inner = _inners[node];
        const uint32_t slot = Route(inner, key);
        // Children left of the slot hold only smaller keys. With counts 20, 15 and 30, slot 2 adds
        // 35, and position 4 in the leaf makes 39.
        for (uint32_t i = 0; i < slot; ++i) before += inner.count[i];
        node = inner.child[slot];
    }
    const Leaf& leaf = _leaves[node];
    return before + (std::lower_bound(leaf.keys, leaf.keys + leaf.size, key) - leaf.keys);
}

RankTree::Cursor RankTree::At(int64_t position) const {
    // Inside this range the loop below finds its child before it runs out of slots.
    if (position < 0 || position >= _size) return Cursor(*this, kNone, 0);
    uint32_t node = _root;
    for (int depth = 0; depth < _height; ++depth) {
        const Inner& inner = _inners[node];
        // Position 39 over counts 20, 15 and 30 becomes 19, then 4, and stops at slot 2.
        uint32_t slot = 0;
        while (position >= inner.count[slot]) position -= inner.count[slot++];
        node = inner.child[slot];
    }
    return Cursor(*this, node, static_cast<uint32_t>(position));
}

const RankKey& RankTree::Cursor::Key() const { return _tree->_leaves[_leaf].keys[_slot]; }

void RankTree::Cursor::Next() {
    if (++_slot < _tree->_leaves[_leaf].size) return;
    // The last leaf's next is kNone, which makes the cursor invalid. Valid must hold before Key or
    // Next, since both index the leaf pool.
    _leaf = _tree->_leaves[_leaf].next;
    _slot = 0;
}

bool RankTree::Consistent() const {
    int64_t count = 0;
    std::vector<uint32_t> leaves;
    // The walk collects the leaves from left to right, the order their next links must follow.
    if (!ConsistentBelow(_root, _height, nullptr, nullptr, count, leaves) || count != _size) return false;
    for (size_t i = 0; i < leaves.size(); ++i)
        if (_leaves[leaves[i]].next != (i + 1 < leaves.size() ? leaves[i + 1] : kNone)) return false;
    return true;
}

// Every key of the subtree lies in [low, high) (unbounded where null), nodes other than the
// root are at least a quarter full, and each count is the number of keys below it.
bool RankTree::ConsistentBelow(uint32_t node, int height, const RankKey* low, const RankKey* high,
                               int64_t& count, std::vector<uint32_t>& leaves) const {
    const bool root = node == _root;
    if (height == 0) {
        const Leaf& leaf = _leaves[node];
        if (leaf.size > kLeafSlots || (!root && leaf.size < kLeafMinimum)) return false;
        for (uint32_t i = 0; i < leaf.size; ++i) {
            if (i > 0 && !(leaf.keys[i - 1] < leaf.keys[i])) return false;
            if ((low && leaf.keys[i] < *low) || (high && !(leaf.keys[i] < *high))) return false;
        }
        count += leaf.size;
        leaves.push_back(node);
        return true;
    }
    const Inner& inner = _inners[node];
    if (inner.size > kInnerSlots || inner.size < (root ? 2 : kInnerMinimum)) return false;
    for (uint32_t i = 0; i < inner.size; ++i) {
        // The first child inherits the node's own lower bound and the last its upper one, so
        // limits from higher levels reach down to the leaves.
        const RankKey* childLow = i == 0 ? low : &inner.low[i];
        const RankKey* childHigh = i + 1 < inner.size ? &inner.low[i + 1] : high;
        if (i > 0 && low && inner.low[i] < *low) return false;
        int64_t below = 0;
        if (!ConsistentBelow(inner.child[i], height - 1, childLow, childHigh, below, leaves)) return false;
        if (below != inner.count[i]) return false;
        count += below;
    }
    return true;
}

}  // namespace linkyard::scores
