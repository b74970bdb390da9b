"""Every check of the catalogue dump; each failure is one line of text."""

from checks_examples import check_examples
from checks_options import check_block_joints, check_cross_boards, check_fill, check_glulam
from checks_rules import check_common, check_heights, check_soffits_and_blocks, check_widths
from checks_tables import check_tables


def run_checks(views):
    failures = []
    for check in (check_tables, check_examples, check_common, check_heights, check_widths,
                  check_soffits_and_blocks, check_block_joints, check_glulam, check_cross_boards,
                  check_fill):
        check(views, failures.append)
    return failures
