/*
 * Finds a link between two cells by breadth-first search over straight runs, one level per edge.
 * GetLink seeds level 0 with the start and calls Scan on the records level by level; once the
 * target is reached, Trace follows the records backwards. GetLink resets the state they share, so
 * one object can answer several queries.
 */
#pragma once
// For tests only: the link search written out literally, with maps, lists and duplicate records, as
// the board's behaviour is defined. Slow on purpose; the real searches must agree with it on every
// board and query.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/math.h"

namespace ly {

class LiteralLinkSearch {
public:
    using P = std::pair<int, int>;

    // positions must not be empty: element 0 seeds the bounds.
    explicit LiteralLinkSearch(const std::vector<Vector2Int>& positions) {
        _min = _max = {positions[0].x, positions[0].y};
        for (Vector2Int p : positions) {
            _positions.insert({p.x, p.y});
            _min = {std::min(_min.first, p.x), std::min(_min.second, p.y)};
            _max = {std::max(_max.first, p.x), std::max(_max.second, p.y)};
        }
        _size = {_max.first - _min.first, _max.second - _min.second};
    }

    bool GetLink(P position1, P position2, int maxEdgeCount, std::optional<std::vector<P>>& nodeLinks) {
        _p1 = position1;
        _p2 = position2;
        // Levels 0 to _maxDeep are scanned, so with maxEdgeCount 3 links of up to 11 edges are
        // still found; a 5-edge one is left in nodeLinks although the result is false.
        _maxDeep = std::max(10, maxEdgeCount - 1);
        _data = {{0, {{position1, position1}}}};
        _deepDict.clear();
        _calculated.clear();
        for (int key = 0; key <= _maxDeep; ++key) {
            if (!_data.count(key)) continue;
            for (std::size_t r = 0; r < _data[key].size(); ++r) {
                Scan(_data[key][r].second, key + 1);
                if (_calculated.count(_p2)) {
                    nodeLinks = Trace();
                    return nodeLinks && static_cast<int>(nodeLinks->size()) - 1 <= maxEdgeCount;
                }
            }
        }
        nodeLinks.reset();
        return false;
    }

private:
    bool IsFree(P p) const {
        return _min.first - 1 <= p.first && p.first <= _max.first + 1 && _min.second - 1 <= p.second &&
               p.second <= _max.second + 1 && !_positions.count(p);
    }

    void Scan(P from, int deep) {
        _data[deep];
        for (P direction : {P{1, 0}, P{-1, 0}, P{0, 1}, P{0, -1}}) {
            // Columns 0 to 3 give size 3 and limit 5, enough to cross from border -1 to border 4.
            const int limit =
                std::abs(_size.first * direction.first) + std::abs(_size.second * direction.second) + 2;
            for (int i = 1; i <= limit; ++i) {
                const P p{from.first + i * direction.first, from.second + i * direction.second};
                // The target may be entered even when occupied.
                if (p != _p2 && !IsFree(p)) break;
                const int known = _deepDict.count(p) ? _deepDict[p] : INT_MAX;
                // A cell from a lower level ends the run, since its own scan covers what lies
                // beyond; one from the same level is recorded again, and Trace takes the earliest
                // record.
                if (known < deep) break;
                _data[deep].push_back({from, p});
                _deepDict[p] = deep;
                _calculated.insert(p);
            }
        }
    }

    std::optional<std::vector<P>> Trace() const {
        std::vector<P> path{_p2};
        P current = _p2;
        // An origin lies one level below the cell reached from it, so a pass takes one step back:
        // a target at level 3 needs three passes and gives 4 nodes.
        for (int pass = 0; pass <= _maxDeep; ++pass)
            for (const auto& [level, records] : _data)
                for (const auto& [origin, reached] : records)
                    if (reached == current) {
                        current = origin;
                        path.push_back(current);
                        if (current == _p1) return path;
                    }
        return std::nullopt;
    }

    std::set<P> _positions;
    P _min, _max, _size, _p1, _p2;
    int _maxDeep = 0;
    std::map<int, std::vector<std::pair<P, P>>> _data;
    std::map<P, int> _deepDict;
    std::set<P> _calculated;
};

}  // namespace ly
