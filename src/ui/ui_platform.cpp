// Placeholder translation unit so the Qt layer links while its windows are written.
namespace zelvo::ui {
int uiLayerVersion() { return 1; }
}
