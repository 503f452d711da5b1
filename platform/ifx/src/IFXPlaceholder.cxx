// The U3D writer layer's sources live in this folder.
namespace quelt_ifx_detail { int PlaceholderSymbol = 0; }
