#pragma once

namespace brackwold {

/// The inputs are the fields of `DrawVertex`, four numbers at a time.
inline constexpr char VertexShaderSource[] = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexTint;
layout(location = 2) in vec4 vertexAccent;
layout(location = 3) in vec4 vertexParameters;
layout(location = 4) in vec4 vertexMode;

uniform vec4 view; // Centre and half size.

out vec2 position;
out vec2 uv;
out vec4 tint;
out float along;
flat out vec4 accent;
flat out vec4 parameters;
flat out ivec2 slotAndKind;
flat out float covering;

void main() {
    position = positionAndUv.xy;
    uv = positionAndUv.zw;
    tint = vec4(vertexTint.rgb * vertexTint.a, vertexTint.a);
    accent = vec4(vertexAccent.rgb * vertexAccent.a, vertexAccent.a);
    parameters = vertexParameters;
    slotAndKind = ivec2(vertexMode.xy);
    covering = 1.0 - vertexMode.z / 255.0;
    along = vertexMode.w / 255.0;
    gl_Position = vec4((position - view.xy) / view.zw, 0.0, 1.0);
}
)";

/// All colours are premultiplied. `Shading` says what the accent and the parameters mean for each kind.
inline constexpr char FragmentShaderSource[] = R"(
precision highp float;

const int Sprite = 0, SpriteWithEffects = 1, Glyph = 2, Box = 3;
const int NoTexture = 255;
const float Pi = 3.14159265;
const float SharpMipBias = -0.4;

uniform sampler2D pages[PAGES];

in vec2 position;
in vec2 uv;
in vec4 tint;
in float along;
flat in vec4 accent;
flat in vec4 parameters;
flat in ivec2 slotAndKind;
flat in float covering;

out vec4 result;

// An array of samplers can only be indexed by constants. The variant of one texture is pointed at the unit of the
// slot that its quads sample, whichever that is.
#define PAGE(slot) if (slotAndKind.x == slot) texel = texture(pages[slot], uv, SharpMipBias);
vec4 Texel() {
    vec4 texel = vec4(1.0);
#if PAGES == 1
    if (slotAndKind.x != NoTexture)
        texel = texture(pages[0], uv, SharpMipBias);
#else
    PAGE(0) PAGE(1)
#endif
#if PAGES > 2
    PAGE(2) PAGE(3)
#endif
#if PAGES > 4
    PAGE(4) PAGE(5) PAGE(6) PAGE(7)
#endif
    return texel;
}

// Smooth blotches from 0 to 1, made of crossing triangle waves.
float Noise(vec2 point) {
    vec2 bent = point + abs(fract(point.yx * 0.63) - 0.5) * 1.7;
    vec2 waves = abs(fract(bent) - 0.5) + abs(fract(bent.yx * 0.41 + point * 0.27) - 0.5);
    return (waves.x + waves.y) * 0.5;
}

vec4 WithEffects(vec4 color) {
    const vec3 Luminance = vec3(0.299, 0.587, 0.114);
    const vec3 Ember = vec3(1.0, 0.62, 0.2);
    const float NoiseCellsPerPage = 70.0, EmberWidth = 0.09, GleamWidth = 0.14;
    float dissolve = parameters.x, shine = parameters.y, grey = parameters.z, brightness = parameters.w * 4.0;

    color.rgb = mix(color.rgb, vec3(dot(color.rgb, Luminance)), grey) * brightness;
    float gleam = 1.0 - abs(along - mix(-GleamWidth, 1.0 + GleamWidth, shine)) / GleamWidth;
    color.rgb = mix(color.rgb, vec3(color.a), 0.7 * smoothstep(0.0, 0.6, gleam));
    float left = Noise(uv * NoiseCellsPerPage) - mix(-EmberWidth, 1.0, dissolve);
    color.rgb = mix(Ember * color.a, color.rgb, smoothstep(0.0, EmberWidth, left));
    return color * smoothstep(0.0, 0.02, left);
}

// Distances are negative inside a shape.
float BoxDistance() {
    vec2 corner = abs(uv) - vec2(1.0, parameters.w) + parameters.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - parameters.z;
}

float DiscDistance() {
    float radius = length(uv);
    float ring = max(radius - 1.0, parameters.z > 0.0 ? parameters.z - radius : -1.0);
    if (parameters.w == 1.0)
        return ring;
    vec2 edge = vec2(cos(parameters.w * Pi), sin(parameters.w * Pi));
    vec2 point = vec2(uv.x, abs(uv.y));
    float wedge = length(point - edge * max(dot(point, edge), 0.0)) * sign(edge.x * point.y - edge.y * point.x);
    return max(ring, wedge);
}

// A fill with a border inside its edge; the pixel is the size of one in the unit of the distance.
vec4 Bordered(float distance, float pixel, float border, float softness) {
    float inside = clamp(0.5 - (distance + border) / pixel, 0.0, 1.0);
    float shown = clamp((0.5 * pixel - distance) / (pixel + softness), 0.0, 1.0);
    return mix(accent, tint, inside) * shown;
}

#if FADES
uniform vec4 softArea;
uniform vec2 softness;
uniform sampler2D maskPage;
uniform float maskMode; // 0 for none, -1 for a hole.
uniform vec4 maskAxes;
uniform vec4 maskPlace; // Origin and size.
uniform vec4 maskUv; // Origin and size.
uniform vec4 maskBorder; // Left, bottom, right, top, as drawn.
uniform vec4 maskBorderShare; // The same as shares of the sprite.

vec2 Through(vec2 point, vec2 from, vec2 size) {
    return clamp((point - from) / max(size, 1e-6), 0.0, 1.0);
}

float Fade() {
    vec2 depth = min(position - softArea.xy, softArea.zw - position);
    vec2 soft = mix(vec2(1.0), Through(depth, vec2(0.0), softness), greaterThan(softness, vec2(0.0)));
    if (maskMode == 0.0)
        return soft.x * soft.y;

    vec2 size = maskPlace.zw;
    vec2 local = maskAxes.xy * position.x + maskAxes.zw * position.y + maskPlace.xy;
    vec2 share = Through(local, vec2(0.0), maskBorder.xy) * maskBorderShare.xy +
                 Through(local, size - maskBorder.zw, maskBorder.zw) * maskBorderShare.zw +
                 Through(local, maskBorder.xy, size - maskBorder.xy - maskBorder.zw) *
                     (1.0 - maskBorderShare.xy - maskBorderShare.zw);
    float alpha = texture(maskPage, maskUv.xy + maskUv.zw * share).a;
    alpha *= float(local == clamp(local, vec2(0.0), size));
    return soft.x * soft.y * (maskMode > 0.0 ? alpha : 1.0 - alpha);
}
#endif

void main() {
    int kind = slotAndKind.y;
    vec4 texel = Texel();
    vec4 color = texel * tint;
#if PLAIN
    // Only sprites without effects: most of the pixels of a screen.
    color.rgb = color.rgb * (1.0 - accent.a) + accent.rgb * color.a;
#else
    if (kind <= SpriteWithEffects) {
        color.rgb = color.rgb * (1.0 - accent.a) + accent.rgb * color.a;
        if (kind == SpriteWithEffects)
            color = WithEffects(color);
    } else {
        float distance = kind == Glyph ? 0.5 - texel.r - parameters.x - parameters.y
                       : kind == Box   ? BoxDistance()
                                       : DiscDistance();
        float pixel = max(length(vec2(dFdx(distance), dFdy(distance))), 1e-5);
        color = kind == Glyph ? Bordered(distance - 0.5 * parameters.z, pixel, parameters.x + 0.5 * parameters.z, parameters.z)
                              : Bordered(distance, pixel, parameters.x, parameters.y);
    }
#endif
#if FADES
    color *= Fade();
#endif
    result = vec4(color.rgb, color.a * covering);
}
)";

} // namespace brackwold
