// The long report after the short one: the layer table, one span slot per
// analysis column (left cantilever, spans, right cantilever, and with the
// vibration check the spans again at their vibration length), and for an
// acoustic bottom layer the derivation of the serviceability stiffness.
#pragma once

#include <array>
#include <string>
#include <vector>

// Everything after the short report's last footer, down to the footer of
// the report's last page.
void DrawLongReport();
// The loop over the span slots 0 .. ReportState.SpanSlotCount.
void DrawSpanSlots();
// The line steps a slot's head advances in turn up to the page-break check
// that ends it: after the heading, between the two lines of a turned
// section's note (0 without them), after the note, and after each length.
std::array<float, 5> SlotHeadSteps(int partCount, int flipped);
// Whether the slot of `column` prints: an element shorter than
// kShortestPrintedSlot is absent.
bool PrintsSpanSlot(int column);
// The steps of the head of the first slot DrawSpanSlots prints; none when
// it prints no slot.
std::vector<float> FirstSlotHeadSteps();
// Heading of a slot in the Heading font, the numbering note of a section of
// several parts (turned over or not), and the slot's two lengths; then a
// page-break check. A head that would reach the break line starts the next
// page, so that it stands with its body.
void DrawSlotHead(const std::string& heading, int partCount, int flipped, int column);
// Run after the effective bending stiffness of the slot of `column`: true
// when the slot goes on with its stresses and resistances (the beam's own
// elements, 0 to 6).
bool EndStiffnessBlock(int column);
// The last step of a slot of the beam's elements.
void EndSpanSlot();
