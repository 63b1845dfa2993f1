// The drawing half of ParticleSystem: one quad per live particle.
#include <cmath>

#include "engine/render/particle_system.hpp"

namespace eng {

namespace {
struct SpriteLook {
    const Texture* texture = nullptr;
    Vec2 uv0{0, 0}, uv1{1, 1};
    float aspect = 1;  // width over height
};

// A missing sprite or texture yields the default texture with the full 0 to 1 range and aspect 1.
// Otherwise the pixel rect is divided by the texture size: x 32, width 32 on a 128-wide texture
// gives u from 0.25 to 0.5.
SpriteLook LookOf(const Sprite* s) {
    SpriteLook l;
    if (!s || !s->texture()) {
        l.texture = ParticleSystem::DefaultTexture().get();
        return l;
    }
    const Texture& t = *s->texture();
    const Rect r = s->rect();
    l.texture = &t;
    l.uv0 = {r.x / t.width(), r.y / t.height()};
    l.uv1 = {(r.x + r.width) / t.width(), (r.y + r.height) / t.height()};
    l.aspect = r.height > 0 ? r.width / r.height : 1;
    return l;
}

}  // namespace

// Returns false and leaves lo and hi untouched when there are no particles, so callers must check
// that first.
bool ParticleSystem::WorldBox(const Frame& f, Vec2& lo, Vec2& hi) const {
    if (run_.particles.empty()) return false;
    lo = run_.boundsMin;
    hi = run_.boundsMax;
    if (f.local) {
        // Under rotation any corner can become an extreme, so all four are transformed and the box
        // is rebuilt around them.
        const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        Vec2 a{Mathf::Infinity, Mathf::Infinity}, b{-Mathf::Infinity, -Mathf::Infinity};
        for (const Vec2& c : corners) {
            const Vec3 w = f.toWorld.MultiplyPoint(c);
            a = {std::min(a.x, w.x), std::min(a.y, w.y)};
            b = {std::max(b.x, w.x), std::max(b.y, w.y)};
        }
        lo = a;
        hi = b;
    }
    // Half the diagonal of the largest quad, whatever its rotation.
    float aspect = 1;
    if (textureSheetAnimation.enabled)
        for (const SpritePtr& s : textureSheetAnimation.sprites) aspect = std::max(aspect, LookOf(s.get()).aspect);
    const float grow = sizeOverLifetime.enabled ? std::fabs(sizeOverLifetime.size.maxValue()) : 1.0f;
    const float scale = std::max(f.sizeScale.x, f.sizeScale.y);
    // A quad of height s and width s * aspect has half diagonal 0.5 * s * sqrt(aspect² + 1): size
    // 2 at aspect 1 pads each side by about 1.41.
    const float e = 0.5f * run_.maxSize * grow * scale * std::sqrt(aspect * aspect + 1);
    lo -= Vec2{e, e};
    hi += Vec2{e, e};
    return true;
}

Bounds ParticleSystem::bounds() const {
    Vec2 lo, hi;
    if (!WorldBox(MakeFrame(), lo, hi)) return Bounds(transform()->position(), Vec3{});
    return Bounds::FromMinMax(Vec3(lo), Vec3(hi));
}

void ParticleSystem::Submit(DrawList& out, const Rect& view) {
    const auto& ps = run_.particles;
    if (ps.empty()) return;
    const Frame f = MakeFrame();
    Vec2 lo, hi;
    // The result can be ignored because the empty case has already returned.
    WorldBox(f, lo, hi);
    if (hi.x < view.xMin() || lo.x > view.xMax() || hi.y < view.yMin() || lo.y > view.yMax()) return;

    const BlendMode blend = renderer.material ? renderer.material->blendMode() : renderer.blend;
    Color tint = renderer.tint;
    if (renderer.material) tint = tint * renderer.material->color();
    const bool fade = colorOverLifetime.enabled;
    const bool grow = sizeOverLifetime.enabled;
    const float turn = renderer.alignment == ParticleSystemRenderAlignment::Local ? f.rotation : 0.0f;
    const int64_t key = sortKey();

    const auto& sprites = textureSheetAnimation.sprites;
    const bool sheet = textureSheetAnimation.enabled && !sprites.empty();
    // With no sheet or a one-sprite sheet this look serves every particle; with more sprites the
    // loop overwrites it for each one.
    SpriteLook single = LookOf(sheet ? sprites.front().get() : nullptr);

    auto& verts = SubmitScratch::Get().verts;
    auto& idx = SubmitScratch::Get().indices;
    const Texture* batchTex = single.texture;

    size_t nv = 0, ni = 0;
    // The scratch arrays only grow here, so nv and ni, not their sizes, say how much is valid. The
    // loop writes through raw pointers and relies on this room.
    if (verts.size() < ps.size() * 4) verts.resize(ps.size() * 4);
    if (idx.size() < ps.size() * 6) idx.resize(ps.size() * 6);
    auto flushPart = [&] {
        if (nv) out.AddTriangles(batchTex, verts.data(), nv, idx.data(), ni, key, blend);
        nv = ni = 0;
    };
    for (const Particle& p : ps) {
        const float t = p.age / p.lifetime;
        // An index past the end shows the last sprite: 7 in a sheet of four draws sprite 3.
        const SpriteLook& look =
            (sheet && sprites.size() > 1) ? (single = LookOf(sprites[std::min<size_t>(p.sprite, sprites.size() - 1)].get()))
                                          : single;
        // The flush must precede the assignment, since flushPart reads batchTex. Particle order is
        // kept, so alternating textures produce one part per particle.
        if (look.texture != batchTex) {
            flushPart();
            batchTex = look.texture;
        }
        float size = p.size;
        if (grow) size *= sizeOverLifetime.size.Evaluate(t);
        Color c = p.color * tint;
        if (fade) c = c * colorOverLifetime.color.Evaluate(t);
        const Vec2 center = f.local ? Vec2(f.toWorld.MultiplyPoint(p.position)) : p.position;
        const float hx = 0.5f * size * look.aspect * f.sizeScale.x;
        const float hy = 0.5f * size * f.sizeScale.y;
        Vec2 ax{hx, 0}, ay{0, hy};
        // The angle is computed from age in degrees rather than accumulated: 10 + 90 * 0.5 + turn
        // 0 gives 55.
        const float rot = p.rotation + p.angularVelocity * p.age + turn;
        if (rot != 0) {
            const float r = rot * kDeg2Rad;
            const float cs = std::cos(r), sn = std::sin(r);
            ax = {hx * cs, hx * sn};
            ay = {-hy * sn, hy * cs};
        }
        // Indices count from the start of the current part, as flushPart resets nv.
        const uint32_t base = static_cast<uint32_t>(nv);
        Vertex* v = &verts[nv];
        v[0] = {center - ax - ay, look.uv0, c};
        v[1] = {center + ax - ay, {look.uv1.x, look.uv0.y}, c};
        v[2] = {center + ax + ay, look.uv1, c};
        v[3] = {center - ax + ay, {look.uv0.x, look.uv1.y}, c};
        uint32_t* q = &idx[ni];
        // Both triangles share the 0-2 diagonal, the layout RenderBackend::DrawMapped recognises
        // when it turns a quad's diagonal.
        q[0] = base;
        q[1] = base + 1;
        q[2] = base + 2;
        q[3] = base;
        q[4] = base + 2;
        q[5] = base + 3;
        nv += 4;
        ni += 6;
    }
    // Emits the last part, which no texture change has flushed.
    flushPart();
}

}  // namespace eng
