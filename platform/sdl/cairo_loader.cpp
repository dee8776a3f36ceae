// cairo, loaded when it is first used. A start that reads its first frame back draws nothing
// with it, and the library with the eight it brings along (fonts, PNG, pixman, X render)
// would cost every start the time to map and link them before its first frame. The game
// calls cairo as ever: these stand in for the functions it uses and pass each call on.
#include <cairo.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

void* cairoLibrary() {
  static void* lib = [] {
    // RTLD_NOW resolves the library's undefined functions here, so a broken dependency shows up as
    // a failed load and not in the middle of a drawing call. RTLD_LOCAL keeps its symbols out of
    // the global scope; they are reached through this handle.
    void* l = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!l) {
      // Reading the message clears it, so it is read once and kept; it may be null, which must not
      // reach %s.
      const char* why = dlerror();
      std::fprintf(stderr, "twentyrooms: cannot load cairo (%s); it draws every picture\n",
                   why ? why : "unknown error");
      // Leaves without static destructors or exit handlers, which would otherwise run while lib is
      // still being initialised.
      std::_Exit(1);
    }
    // Nothing closes the handle, so addresses taken from it stay valid until the process ends.
    return l;
  }();
  return lib;
}

// Turns a cairo function's name into its address for the macro below. The pointer is untyped and
// the macro casts it, so the check here proves only that the name exists. A function the installed
// library lacks is noticed at that function's first call, not when the library loads.
void* cairoFunction(const char* name) {
  void* fn = dlsym(cairoLibrary(), name);
  if (!fn) {
    std::fprintf(stderr, "twentyrooms: the cairo library has no %s\n", name);
    std::_Exit(1);
  }
  return fn;
}

}  // namespace

#define TR_CAIRO(ret, name, params, args)                                           \
  extern "C" ret name params {                                                      \
    static const auto real = reinterpret_cast<ret(*) params>(cairoFunction(#name)); \
    return real args;                                                               \
  }

// This entry becomes cairo_create(cairo_surface_t* target): its first call looks up
// "cairo_create", casts the address to that signature and returns real(target). A function without
// parameters passes (void) and (). Each signature must match cairo's own, since the cast would
// hide a difference from the library. Another cairo function needs its own entry here to be loaded
// this way.
TR_CAIRO(cairo_t*, cairo_create, (cairo_surface_t * target), (target))
TR_CAIRO(void, cairo_destroy, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_clip, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_scale, (cairo_t * cr, double sx, double sy), (cr, sx, sy))
TR_CAIRO(void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y))
TR_CAIRO(void, cairo_rectangle, (cairo_t * cr, double x, double y, double w, double h),
         (cr, x, y, w, h))
TR_CAIRO(void, cairo_set_source_rgb, (cairo_t * cr, double r, double g, double b), (cr, r, g, b))
TR_CAIRO(void, cairo_select_font_face,
         (cairo_t * cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight),
         (cr, family, slant, weight))
TR_CAIRO(void, cairo_set_font_size, (cairo_t * cr, double size), (cr, size))
TR_CAIRO(void, cairo_set_font_options, (cairo_t * cr, const cairo_font_options_t* options),
         (cr, options))
TR_CAIRO(void, cairo_font_extents, (cairo_t * cr, cairo_font_extents_t* extents), (cr, extents))
TR_CAIRO(void, cairo_text_extents, (cairo_t * cr, const char* utf8, cairo_text_extents_t* extents),
         (cr, utf8, extents))
TR_CAIRO(void, cairo_show_text, (cairo_t * cr, const char* utf8), (cr, utf8))
TR_CAIRO(cairo_font_options_t*, cairo_font_options_create, (void), ())
TR_CAIRO(void, cairo_font_options_destroy, (cairo_font_options_t * options), (options))
TR_CAIRO(void, cairo_font_options_set_antialias,
         (cairo_font_options_t * options, cairo_antialias_t antialias), (options, antialias))
TR_CAIRO(void, cairo_font_options_set_hint_metrics,
         (cairo_font_options_t * options, cairo_hint_metrics_t metrics), (options, metrics))
TR_CAIRO(cairo_surface_t*, cairo_image_surface_create, (cairo_format_t format, int w, int h),
         (format, w, h))
TR_CAIRO(cairo_surface_t*, cairo_image_surface_create_for_data,
         (unsigned char* data, cairo_format_t format, int w, int h, int stride),
         (data, format, w, h, stride))
TR_CAIRO(cairo_surface_t*, cairo_image_surface_create_from_png, (const char* file), (file))
TR_CAIRO(unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * s), (s))
TR_CAIRO(int, cairo_image_surface_get_width, (cairo_surface_t * s), (s))
TR_CAIRO(int, cairo_image_surface_get_height, (cairo_surface_t * s), (s))
TR_CAIRO(int, cairo_image_surface_get_stride, (cairo_surface_t * s), (s))
TR_CAIRO(void, cairo_surface_flush, (cairo_surface_t * s), (s))
TR_CAIRO(void, cairo_surface_destroy, (cairo_surface_t * s), (s))
TR_CAIRO(cairo_status_t, cairo_surface_status, (cairo_surface_t * s), (s))
TR_CAIRO(cairo_status_t, cairo_surface_write_to_png, (cairo_surface_t * s, const char* file),
         (s, file))
TR_CAIRO(const char*, cairo_status_to_string, (cairo_status_t status), (status))

// What the pictures' own drawing uses (svg_draw.cpp).
TR_CAIRO(void, cairo_save, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_restore, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_translate, (cairo_t * cr, double x, double y), (cr, x, y))
TR_CAIRO(void, cairo_transform, (cairo_t * cr, const cairo_matrix_t* m), (cr, m))
TR_CAIRO(void, cairo_push_group, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_pop_group_to_source, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_paint_with_alpha, (cairo_t * cr, double alpha), (cr, alpha))
TR_CAIRO(void, cairo_new_path, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y))
TR_CAIRO(void, cairo_curve_to,
         (cairo_t * cr, double x1, double y1, double x2, double y2, double x3, double y3),
         (cr, x1, y1, x2, y2, x3, y3))
TR_CAIRO(void, cairo_close_path, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_path_extents, (cairo_t * cr, double* x1, double* y1, double* x2, double* y2),
         (cr, x1, y1, x2, y2))
TR_CAIRO(void, cairo_set_source_rgba, (cairo_t * cr, double r, double g, double b, double a),
         (cr, r, g, b, a))
TR_CAIRO(void, cairo_set_source, (cairo_t * cr, cairo_pattern_t* source), (cr, source))
TR_CAIRO(cairo_pattern_t*, cairo_pattern_create_linear,
         (double x0, double y0, double x1, double y1), (x0, y0, x1, y1))
TR_CAIRO(cairo_pattern_t*, cairo_pattern_create_radial,
         (double cx0, double cy0, double r0, double cx1, double cy1, double r1),
         (cx0, cy0, r0, cx1, cy1, r1))
TR_CAIRO(void, cairo_pattern_add_color_stop_rgba,
         (cairo_pattern_t * p, double offset, double r, double g, double b, double a),
         (p, offset, r, g, b, a))
TR_CAIRO(void, cairo_pattern_set_extend, (cairo_pattern_t * p, cairo_extend_t extend), (p, extend))
TR_CAIRO(void, cairo_pattern_set_matrix, (cairo_pattern_t * p, const cairo_matrix_t* m), (p, m))
TR_CAIRO(void, cairo_pattern_destroy, (cairo_pattern_t * p), (p))
TR_CAIRO(cairo_status_t, cairo_matrix_invert, (cairo_matrix_t * m), (m))
TR_CAIRO(void, cairo_set_fill_rule, (cairo_t * cr, cairo_fill_rule_t rule), (cr, rule))
TR_CAIRO(void, cairo_fill_preserve, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width))
TR_CAIRO(void, cairo_set_line_cap, (cairo_t * cr, cairo_line_cap_t cap), (cr, cap))
TR_CAIRO(void, cairo_set_line_join, (cairo_t * cr, cairo_line_join_t join), (cr, join))
TR_CAIRO(void, cairo_set_miter_limit, (cairo_t * cr, double limit), (cr, limit))
TR_CAIRO(void, cairo_set_dash, (cairo_t * cr, const double* dashes, int n, double offset),
         (cr, dashes, n, offset))
TR_CAIRO(void, cairo_stroke_preserve, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_text_path, (cairo_t * cr, const char* utf8), (cr, utf8))
TR_CAIRO(cairo_status_t, cairo_status, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_user_to_device_distance, (cairo_t * cr, double* dx, double* dy), (cr, dx, dy))
TR_CAIRO(void, cairo_get_matrix, (cairo_t * cr, cairo_matrix_t* m), (cr, m))
TR_CAIRO(cairo_path_t*, cairo_copy_path, (cairo_t * cr), (cr))
TR_CAIRO(void, cairo_append_path, (cairo_t * cr, const cairo_path_t* path), (cr, path))
TR_CAIRO(void, cairo_path_destroy, (cairo_path_t * path), (path))
TR_CAIRO(cairo_surface_t*, cairo_recording_surface_create,
         (cairo_content_t content, const cairo_rectangle_t* extents), (content, extents))
