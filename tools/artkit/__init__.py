"""Shared pieces of the scene art generators (tools/sceneN/build.py): the SVG drawing kit, the
clip library builder and the preview composer. Each scene keeps its palette, its drawings and
its layouts in its own folder and passes its name and colours in here."""
