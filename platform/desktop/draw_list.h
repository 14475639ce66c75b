#pragma once
// One frame as the renderer would draw it: clears, filled rectangles, clip changes and textured
// triangles, recorded instead of drawn. Two frames that record the same list look the same, so the
// window presents a frame only when its list differs from the one on screen; software rendering
// of an unchanged frame is the cost this saves. Geometry that falls wholly outside the clip and the
// output is left out, so what moves out of sight does not count as a change.

#include <SDL.h>

#include <optional>
#include <vector>

namespace ly {

class DrawList {
public:
    // Starts a frame for an output of `outputSize` pixels.
    void Reset(SDL_Point outputSize);
    void Clear(SDL_Color color);
    void Fill(const SDL_Rect& rect, SDL_Color color);
    void Clip(const std::optional<SDL_Rect>& rect);
    void Geometry(SDL_Texture* texture, SDL_BlendMode blend, std::vector<SDL_Vertex> vertices,
                  std::vector<int> indices);

    void Replay(SDL_Renderer* renderer) const;
    std::size_t Size() const { return _commands.size(); }
    bool operator==(const DrawList& other) const;

private:
    enum class Kind { Clear, Fill, Clip, Geometry };
    struct Command {
        Kind kind;
        SDL_Color color{};
        std::optional<SDL_Rect> rect;
        // Textures in a list were used in its frame, and caches keep used textures for many
        // frames, so the pointer names the same picture in the frame before and after.
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool operator==(const Command& other) const;
    };
    bool Visible(const std::vector<SDL_Vertex>& vertices) const;

    std::vector<Command> _commands;
    SDL_Rect _output{};
    std::optional<SDL_Rect> _clip;
};

}  // namespace ly
