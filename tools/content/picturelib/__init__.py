"""The location pictures: scenes drawn as SVG (sky, light, land or water, and
a motif of the country), rendered by rsvg-convert and saved as JPEG."""
