package tvrtest;

import java.util.Arrays;
import java.util.Objects;

/** Counts the checks of one JVM test program and reports each failure. */
final class Tally {
  private int passed;
  private int failed;

  void check(boolean ok, String what) {
    if (ok) {
      ++passed;
    } else {
      ++failed;
      System.out.println("FAILED: " + what);
    }
  }

  void equal(Object expected, Object actual, String what) {
    check(Objects.deepEquals(expected, actual), what + ": expected " + show(expected) + ", got " + show(actual));
  }

  void fail(String what, Throwable error) {
    ++failed;
    System.out.println("FAILED: " + what + ": " + error);
    error.printStackTrace(System.out);
  }

  /** Prints the closing line and answers the exit code. */
  int finish() {
    System.out.println(passed + " passed, " + failed + " failed");
    return failed == 0 ? 0 : 1;
  }

  /** The text blank-padded (or cut) to the given number of characters. */
  static String pad(String text, int length) {
    if (text.length() >= length) {
      return text.substring(0, length);
    }
    return text + " ".repeat(length - text.length());
  }

  private static String show(Object value) {
    if (value instanceof Object[]) {
      return Arrays.deepToString((Object[]) value);
    }
    if (value instanceof byte[]) {
      return Arrays.toString((byte[]) value);
    }
    return String.valueOf(value);
  }
}
