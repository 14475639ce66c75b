/*
 * Records drawing calls as a list of commands that can be compared with another list or replayed
 * on an SDL renderer. Reset starts a frame and sets the output area; the calls after it append in
 * order, and Geometry first asks Visible whether its vertices can touch the current clip. The clip
 * is therefore held twice, as a command for Replay and in _clip for culling. Equality compares
 * command by command, so order counts as well as content.
 */
#include "platform/desktop/draw_list.h"

#include <algorithm>

namespace ly {
namespace {

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
// Floats are compared exactly, so even a movement of a fraction of a pixel makes the frames
// differ.
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && Same(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

void DrawList::Reset(SDL_Point outputSize) {
    _commands.clear();
    _output = {0, 0, outputSize.x, outputSize.y};
    // A clip left from the last frame would cull geometry in this one.
    _clip.reset();
}

// Tests the bounding box against the clipped output. The vertices must not be empty, which
// Geometry checks first. Triangles that miss the area while their box overlaps it are kept, which
// costs time but loses nothing.
bool DrawList::Visible(const std::vector<SDL_Vertex>& vertices) const {
    SDL_Rect area = _output;
    if (_clip && !SDL_IntersectRect(&*_clip, &_output, &area)) return false;
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // The comparisons are strict, so touching an edge is not enough: with an output 100 wide, a
    // shape from x = 100 to 120 is left out.
    return maxX > float(area.x) && minX < float(area.x + area.w) && maxY > float(area.y) &&
           minY < float(area.y + area.h);
}

void DrawList::Clear(SDL_Color color) { _commands.push_back({.kind = Kind::Clear, .color = color}); }

void DrawList::Fill(const SDL_Rect& rect, SDL_Color color) {
    _commands.push_back({.kind = Kind::Fill, .color = color, .rect = rect});
}

void DrawList::Clip(const std::optional<SDL_Rect>& rect) {
    _commands.push_back({.kind = Kind::Clip, .rect = rect});
    // Affects the culling of later geometry only; commands already recorded stay.
    _clip = rect;
}

void DrawList::Geometry(SDL_Texture* texture, SDL_BlendMode blend, std::vector<SDL_Vertex> vertices,
                        std::vector<int> indices) {
    if (vertices.empty() || !Visible(vertices)) return;
    _commands.push_back({.kind = Kind::Geometry,
                         .texture = texture,
                         .blend = blend,
                         .vertices = std::move(vertices),
                         .indices = std::move(indices)});
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    for (const Command& c : _commands) {
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                // The rectangle is present for this kind, since Fill always records one.
                SDL_RenderFillRect(renderer, &*c.rect);
                break;
            case Kind::Clip: SDL_RenderSetClipRect(renderer, c.rect ? &*c.rect : nullptr); break;
            case Kind::Geometry:
                // Textures are taken to rest in SDL_BLENDMODE_BLEND. Another mode is set for this
                // draw alone and put back after it, because later commands may use the same
                // texture.
                if (c.texture && c.blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_RenderGeometry(renderer, c.texture, c.vertices.data(),
                                   static_cast<int>(c.vertices.size()), c.indices.data(),
                                   static_cast<int>(c.indices.size()));
                if (c.texture && c.blend != SDL_BLENDMODE_BLEND)
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                break;
        }
    }
}

// Compares every field whatever the kind: fields a kind does not use keep their defaults and so
// match. The vertices come last as the costliest part, and the four-iterator std::equal also
// rejects different lengths.
bool DrawList::Command::operator==(const Command& o) const {
    if (kind != o.kind || !Same(color, o.color) || texture != o.texture || blend != o.blend) return false;
    if (rect.has_value() != o.rect.has_value() || (rect && !Same(*rect, *o.rect))) return false;
    return indices == o.indices &&
           std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(),
                      [](const SDL_Vertex& a, const SDL_Vertex& b) { return Same(a, b); });
}

bool DrawList::operator==(const DrawList& other) const { return _commands == other._commands; }

}  // namespace ly
