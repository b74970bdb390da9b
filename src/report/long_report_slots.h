// The long report after the short one: the layer table, one span slot per
// analysis column (left cantilever, spans, right cantilever, and with the
// vibration check the spans again at their vibration length), and for an
// acoustic bottom layer the derivation of the serviceability stiffness.
#pragma once

#include <string>

// Everything after the short report's last footer, down to the footer of
// the report's last page.
void DrawLongReport();
// The loop over the span slots 0 .. ReportState.SpanSlotCount.
void DrawSpanSlots();
// Heading of a slot in the Heading font, the numbering note of a section of
// several parts (turned over or not), and the slot's two lengths; then a
// page-break check.
void DrawSlotHead(const std::string& heading, int partCount, int flipped, int column);
// Run after the effective bending stiffness of the slot of `column`: true
// when the slot goes on with its stresses and resistances (the beam's own
// elements, 0 to 6).
bool EndStiffnessBlock(int column);
// The last step of a slot of the beam's elements.
void EndSpanSlot();
