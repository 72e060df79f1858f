#pragma once
// Textures of the renderer made with the way they are sampled fixed from the start. SDL's GL
// renderers apply a scale mode set later at once, binding the texture behind the back of their
// batched draws, which then go on to draw the texture they last bound themselves with whatever
// the GL now holds bound: a copy of one texture shows another. Made this way, a texture's scale
// mode is never set again.
#include <SDL.h>

namespace eng {

SDL_Texture* createTexture(SDL_Renderer* renderer, int access, int width, int height, SDL_ScaleMode scale);
SDL_Texture* createTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode scale);

}  // namespace eng
