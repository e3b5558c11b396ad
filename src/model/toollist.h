// The tools in their order (the tool bar, the Tools menu and Ctrl+1 onwards): one line each, its
// name (the Tool value; its own file defines make<name>Tool()), the object name of its action, its
// caption with the menu mnemonic, what a press does, its icon and whether the status bar shows the
// ink it draws with. The icon is drawn in a 20 x 20 square by steps separated by spaces: pen:WIDTH,
// dash, sharp (no antialiasing), nopen, brush:RRGGBB, nobrush, line:X1,Y1,X2,Y2, rect:X,Y,W,H,
// fill:X,Y,W,H,RRGGBB, ellipse:CX,CY,RX,RY, poly:X,Y,X,Y,... Include it with QUARNASC_TOOL defined.
// Captions and tips are marked for the translators' template (the window translates them).
#ifndef QUARNASC_TR
#define QUARNASC_TR(context, text) text
#endif
// clang-format off
QUARNASC_TOOL(Run, "RunTool1", QUARNASC_TR("Tool", "&Run"), QUARNASC_TR("Tool", "a click recolours a run of a row"), "pen:1 fill:2,11,5,6,000080 fill:8,11,5,6,000080 fill:14,11,5,6,000080 pen:2 line:2,6,17,6 line:17,6,13,3 line:17,6,13,9", false)
QUARNASC_TOOL(Brush, "BrushTool1", QUARNASC_TR("Tool", "&Brush"), QUARNASC_TR("Tool", "drag to paint; the right button paints the background"), "line:17,2,9,10 brush:ff0000 ellipse:6.5,13.5,4,4", true)
QUARNASC_TOOL(Line, "LineTool1", QUARNASC_TR("Tool", "&Line"), QUARNASC_TR("Tool", "drag a line; Shift holds it to 45 degrees"), "line:3,17,17,3", true)
QUARNASC_TOOL(Rectangle, "RectangleTool1", QUARNASC_TR("Tool", "Re&ctangle"), QUARNASC_TR("Tool", "drag a rectangle; Shift makes a square"), "rect:3,5,14,10", true)
QUARNASC_TOOL(Ellipse, "EllipseTool1", QUARNASC_TR("Tool", "&Ellipse"), QUARNASC_TR("Tool", "drag an ellipse; Shift makes a circle"), "ellipse:10,10,7.5,5.5", true)
QUARNASC_TOOL(Fill, "FillTool1", QUARNASC_TR("Tool", "&Fill"), QUARNASC_TR("Tool", "a click fills the area of cells that look alike"), "brush:ffff00 poly:4,8,10,2,16,8,10,14 nopen brush:0000ff ellipse:16,15,2.5,3", true)
QUARNASC_TOOL(Eyedropper, "EyedropperTool1", QUARNASC_TR("Tool", "Eye&dropper"), QUARNASC_TR("Tool", "a click takes the cell's character and colours"), "pen:3 line:16,4,7,13 pen:1 line:7,13,3,17 brush:008000 ellipse:16,4,2.5,2.5", false)
QUARNASC_TOOL(Erase, "EraseTool1", QUARNASC_TR("Tool", "Er&aser"), QUARNASC_TR("Tool", "drag to blank cells"), "pen:1 brush:ffffff poly:1.15,11.31,14.26,2.13,18.85,8.69,5.74,17.87 brush:ff96aa poly:1.15,11.31,6.89,7.29,11.47,13.85,5.74,17.87", false)
QUARNASC_TOOL(Select, "SelectTool1", QUARNASC_TR("Tool", "&Select"), QUARNASC_TR("Tool", "drag to select; drag the selection to move it, Ctrl+drag to duplicate it"), "sharp pen:1 dash rect:3,4,14,12", true)
QUARNASC_TOOL(Text, "TextTool1", QUARNASC_TR("Tool", "Te&xt"), QUARNASC_TR("Tool", "click a cell and type lettering in the chosen font; Enter starts a new line, Escape cancels, a click elsewhere or another tool writes it"), "pen:3 line:4,4,16,4 line:10,4,10,17 pen:1.5 line:7,17,13,17", true)
// clang-format on
