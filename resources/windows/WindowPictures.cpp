// The window pictures are resource data only; this unit gives the library its object file.
namespace Kolvaro::WindowPictures {
[[maybe_unused]] constexpr const char* Prefix = ":/windows/";
} // namespace Kolvaro::WindowPictures
