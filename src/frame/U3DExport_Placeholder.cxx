namespace quelt { namespace internal { int U3DExportPlaceholder = 0; } }
